/*
 * Reads the argument strings once from left to right, filling a CommandLine whose defaults stand
 * for flags that were not given, then checks the rules that involve several flags at once. The
 * first bad argument ends the parse with no result and a message in `error`. That string must be
 * empty on entry: most branches write their own message only while it is empty, so that the more
 * exact "needs a value" is kept. A repeated flag takes its last value, and asking for help does
 * not stop the checks on the arguments after it.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "domino/model/match/Rules.h"
#include "engine/core/FloatText.h"
#include "engine/core/Time.h"

namespace {
// The whole text has to be the number: "12" passes, while "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign and a value too large for T. With an unsigned T a minus
// sign fails too.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last;
}

// Overload resolution prefers this plain function to the template when `out` is a float, so calls
// look the same for whole numbers and fractions.
bool ParseNumber(const std::string& text, float& out) {
    return Engine::ParseFloat(text, out);
}

bool IsWithin(float value, float lowest, float highest) {
    return value >= lowest && value <= highest;  // false for NaN
}

// %g drops trailing zeros, so a limit of 100 reads "100" in a message, where std::to_string would
// give "100.000000".
std::string FormatSeconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(seconds));
    return text;
}
}  // namespace

// The names and the range 10 to 1000 are plain text here and again in the messages of Parse, so a
// new level, variant or target range has to be written in both.
const char* CommandLine::Usage() {
    return "usage: domino [--headless] [--frames N] [--autoplay N] [--seed S] [--time-scale X] "
           "[--fixed-dt D] [--screenshot FILE] [--assets DIR] [--data-dir DIR] [--skip-boot] "
           "[--print-startup-time] [--ad-fill R] [--ad-latency S|never] [--ad-countdown S] [--cheats] "
           "[--variant NAME] [--target N]\n"
           "       domino --simulate N [--seed S] [--p1 LEVEL] [--p2 LEVEL] [--variant NAME] [--target N] "
           "[--playouts P]\n"
           "       (LEVEL: easy, normal, hard, expert; NAME: all-fives, draw, block, fives-and-threes; N: 10 "
           "to 1000; P: games the expert plays out per move)";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Takes the argument after the flag and moves `i` onto it, so the loop does not read it as
        // a flag itself. It is taken whatever it looks like, which is how "--frames -5" reaches
        // the range check. `flag` is a reference to its own element and still names the flag
        // afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                error = flag + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            line.headless = true;
        } else if (flag == "--print-startup-time") {
            line.printStartupTime = true;
        } else if (flag == "--skip-boot") {
            line.skipBoot = true;
        } else if (flag == "--cheats") {
            line.cheats = true;
        } else if (flag == "--help" || flag == "-h") {
            line.help = true;
        } else if (flag == "--frames") {
            // Zero frames is accepted. The default of -1 can't be typed, so it still tells that
            // the flag was absent.
            if (!value(text) || !ParseNumber(text, line.frames) || line.frames < 0) {
                error = error.empty() ? "--frames takes a whole number of frames" : error;
                return std::nullopt;
            }
        } else if (flag == "--autoplay") {
            // At least 1, because 0 is the default and the checks after the loop read it as "no
            // autoplay".
            if (!value(text) || !ParseNumber(text, line.autoplay) || line.autoplay < 1) {
                error = error.empty() ? "--autoplay takes a number of matches of at least 1" : error;
                return std::nullopt;
            }
        } else if (flag == "--simulate") {
            if (!value(text) || !ParseNumber(text, line.simulate) || line.simulate < 1) {
                error = error.empty() ? "--simulate takes a number of matches of at least 1" : error;
                return std::nullopt;
            }
        } else if (flag == "--p1" || flag == "--p2") {
            // A missing value and an unknown name both end as an empty optional; `error` is
            // already filled only in the first case.
            const auto level =
                value(text) ? VornTemplates::Domino::Model::ParseDifficulty(text) : std::nullopt;
            if (!level) {
                if (error.empty()) {
                    error = flag;
                    error += " takes a level: easy, normal, hard or expert";
                }
                return std::nullopt;
            }
            (flag == "--p1" ? line.player1Level : line.player2Level) = *level;
        } else if (flag == "--playouts") {
            if (!value(text) || !ParseNumber(text, line.expertPlayouts) || line.expertPlayouts < 1 ||
                line.expertPlayouts > kMaximumPlayouts) {
                error = error.empty() ? "--playouts takes a number of games from 1 to " +
                                            std::to_string(kMaximumPlayouts)
                                      : error;
                return std::nullopt;
            }
        } else if (flag == "--variant") {
            const auto variant =
                value(text) ? VornTemplates::Domino::Model::ParseVariant(text) : std::nullopt;
            if (!variant) {
                error = error.empty() ? "--variant takes a name: all-fives, draw, block or fives-and-threes"
                                      : error;
                return std::nullopt;
            }
            line.variant = *variant;
        } else if (flag == "--target") {
            std::int32_t target = 0;
            // Parsed into a local first, so the optional in `line` is set only once the target has
            // passed.
            if (!value(text) || !ParseNumber(text, target) ||
                !VornTemplates::Domino::Model::Rules::TargetAllowed(target)) {
                error = error.empty() ? "--target takes the score to pass, from 10 to 1000" : error;
                return std::nullopt;
            }
            line.target = target;
        } else if (flag == "--seed") {
            std::uint64_t seed = 0;
            if (!value(text) || !ParseNumber(text, seed)) {
                error = error.empty() ? "--seed takes a whole number" : error;
                return std::nullopt;
            }
            line.seed = seed;
        } else if (flag == "--time-scale") {
            // Written as "not above 0" rather than "0 or less", so that NaN, for which every
            // comparison is false, is refused as well.
            if (!value(text) || !ParseNumber(text, line.timeScale) || !(line.timeScale > 0.0f) ||
                line.timeScale > kMaximumTimeScale) {
                error = error.empty() ? "--time-scale takes a number above 0 and at most " +
                                            FormatSeconds(kMaximumTimeScale)
                                      : error;
                return std::nullopt;
            }
        } else if (flag == "--fixed-dt") {
            // A frame never advances the game by more than its longest step, so a longer one would be
            // cut short without a word; it is refused instead.
            float dt = 0.0f;
            if (!value(text) || !ParseNumber(text, dt) || !(dt > 0.0f) ||
                dt > Engine::Time::MaximumDeltaTime()) {
                error = error.empty() ? "--fixed-dt takes seconds per frame, above 0 and at most " +
                                            FormatSeconds(Engine::Time::MaximumDeltaTime())
                                      : error;
                return std::nullopt;
            }
            line.fixedDt = dt;
        } else if (flag == "--ad-fill") {
            float fill = 0.0f;
            if (!value(text) || !ParseNumber(text, fill) || !(fill >= 0.0f && fill <= 1.0f)) {
                error =
                    error.empty() ? "--ad-fill takes the share of ad requests that fill, from 0 to 1" : error;
                return std::nullopt;
            }
            line.adFill = fill;
        } else if (flag == "--ad-latency") {
            float latency = 0.0f;
            // A missing value returns at once, because the message further down is assigned
            // without looking at what `error` already holds.
            if (!value(text)) {
                return std::nullopt;
            }
            // Infinity comes only from this word and skips the range check; a number has to lie
            // within the limit.
            if (text == "never") {
                latency = std::numeric_limits<float>::infinity();
            } else if (!ParseNumber(text, latency) || !IsWithin(latency, 0.0f, kMaximumAdLatencySeconds)) {
                error = "--ad-latency takes the seconds an ad request takes to answer, from 0 to " +
                        FormatSeconds(kMaximumAdLatencySeconds) + ", or never";
                return std::nullopt;
            }
            line.adLatency = latency;
        } else if (flag == "--ad-countdown") {
            float seconds = 0.0f;
            if (!value(text) || !ParseNumber(text, seconds) ||
                !IsWithin(seconds, 0.0f, kMaximumAdCountdownSeconds)) {
                error = error.empty()
                            ? "--ad-countdown takes the seconds a full-screen ad counts down, from 0 to " +
                                  FormatSeconds(kMaximumAdCountdownSeconds)
                            : error;
                return std::nullopt;
            }
            line.adCountdown = seconds;
        } else if (flag == "--screenshot") {
            // The value goes straight into the field. On failure the whole of `line` is dropped,
            // so a half-filled one never reaches the caller.
            if (!value(line.screenshot) || line.screenshot.empty()) {
                error = error.empty() ? "--screenshot takes a file name" : error;
                return std::nullopt;
            }
        } else if (flag == "--assets") {
            // Unlike the screenshot and the data folder, an empty argument is accepted here.
            if (!value(line.assetDir)) {
                return std::nullopt;
            }
        } else if (flag == "--data-dir") {
            if (!value(line.dataDir) || line.dataDir.empty()) {
                error = error.empty() ? "--data-dir takes a folder" : error;
                return std::nullopt;
            }
        } else {
            // Words without dashes end up here too, as there are no positional arguments.
            error = "unknown argument: " + flag;
            return std::nullopt;
        }
    }
    // A player's own game takes its rules from the main menu.
    if ((line.variant != VornTemplates::Domino::Model::Variant::AllFives || line.target) &&
        line.simulate == 0 && line.autoplay == 0) {
        // Tested after the loop so that the flags may come in any order. The variant is compared
        // with its default, so "--variant all-fives" alone passes, while any "--target" alone is
        // refused because its optional is set.
        error = "--variant and --target go with --simulate or --autoplay";
        return std::nullopt;
    }
    // A bot's match lasts a few hundred seconds of game time; so little game time a frame that it
    // would take millions of frames (or, with a time step lost in rounding, for ever) cannot finish.
    const double frameSeconds = line.fixedDt.value_or(1.0f / 60.0f);
    // Without --fixed-dt a frame counts as 1/60 s. A time scale of 0.1 then gives about 0.0017 s a
    // frame and passes; 0.05 gives about 0.0008 s and is refused.
    if (line.autoplay > 0 && frameSeconds * line.timeScale < kMinimumAutoplayFrameSeconds) {
        error =
            "--autoplay needs at least 0.001 s of game time a frame (--fixed-dt times --time-scale); "
            "with less the matches would never end";
        return std::nullopt;
    }
    return line;
}
