/*
 * Feeds argument lists to CommandLine::Parse and checks what comes back: a filled result for an
 * accepted line, or an empty one with the reason written to the caller's error string. Each test
 * walks a table of cases and gives every case a fresh error string, so a message left by one
 * cannot satisfy the next. No game is started here.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// A frame length the game would cut short must be refused, not run as something else.
TEST(CommandLineTest, FixedFrameLengthIsAcceptedUpToTheLongestStepAndRefusedAbove) {
    struct Case {
        const char* value;
        bool accepted;
    };
    // 0.1 sits on the limit and passes while 0.11 is refused; zero, a negative number and a word
    // get the same message as a value that is too long.
    const Case cases[] = {{"0.05", true}, {"0.1", true},    {"0.11", false}, {"1", false},
                          {"0", false},   {"-0.05", false}, {"fast", false}};
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse({"--headless", "--fixed-dt", c.value}, error);
        EXPECT_EQ(line.has_value(), c.accepted) << c.value;
        if (c.accepted) {
            // The check above only records a mismatch and goes on, so this one must stop the test
            // before an empty result is dereferenced.
            ASSERT_TRUE(line.has_value());
            EXPECT_FLOAT_EQ(*line->fixedDt, std::stof(c.value));
        } else {
            EXPECT_EQ(error, "--fixed-dt takes seconds per frame, above 0 and at most 0.1") << c.value;
        }
    }
}

// Every duration on the command line has its bound, and the message says it: past these a number stops
// fitting what shows it (the time played, an ad's countdown) or a bot's run never ends.
TEST(CommandLineTest, EveryDurationIsRefusedOutsideItsBoundWithTheBoundInTheMessage) {
    struct Case {
        const char* flag;
        const char* value;
        bool accepted;
        const char* message;
    };
    const char* scale = "--time-scale takes a number above 0 and at most 100";
    const char* latency =
        "--ad-latency takes the seconds an ad request takes to answer, from 0 to 60, or never";
    const char* countdown = "--ad-countdown takes the seconds a full-screen ad counts down, from 0 to 3600";
    // 3e38 still fits a float, so the bound has to refuse it, not a failed conversion. Ordered
    // comparisons with nan are false, so a test of the form value > 100 alone would let it
    // through. Zero is refused for the time scale but allowed for the countdown.
    const Case cases[] = {
        {"--time-scale", "100", true, ""},
        {"--time-scale", "0.5", true, ""},
        {"--time-scale", "100.5", false, scale},
        {"--time-scale", "3e38", false, scale},
        {"--time-scale", "inf", false, scale},
        {"--time-scale", "nan", false, scale},
        {"--time-scale", "0", false, scale},
        {"--ad-latency", "60", true, ""},
        {"--ad-latency", "never", true, ""},
        {"--ad-latency", "61", false, latency},
        {"--ad-latency", "inf", false, latency},
        {"--ad-latency", "-1", false, latency},
        {"--ad-countdown", "0", true, ""},
        {"--ad-countdown", "3600", true, ""},
        {"--ad-countdown", "3e9", false, countdown},
        {"--ad-countdown", "nan", false, countdown},
        {"--ad-countdown", "-0.5", false, countdown},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse({"--headless", c.flag, c.value}, error);
        EXPECT_EQ(line.has_value(), c.accepted) << c.flag << " " << c.value;
        if (!c.accepted) {
            EXPECT_EQ(error, c.message) << c.flag << " " << c.value;
        }
    }
}

// The rules and the target of simulated and autoplayed matches: the four names, in any letter case, and
// targets from 10 to 1000; anything else is refused with its reason.
TEST(CommandLineTest, VariantAndTargetTakeOnlyWhatTheGameOffers) {
    using VornTemplates::Domino::Model::Variant;
    // The variant doubles as the expected outcome: empty means the line must be refused with this
    // error, and set means it must parse to that variant and target, where an empty target stands
    // for none given.
    struct Case {
        std::vector<std::string> arguments;
        std::optional<Variant> variant;
        std::optional<std::int32_t> target;
        const char* error;
    };
    // Without --variant the result is AllFives. 10 and 1000 are accepted where 9 and 1001 are
    // refused, and 61.5 is refused rather than cut to 61. A --variant with nothing after it has
    // its own message, apart from the one for an unknown name.
    const Case cases[] = {
        {{"--simulate", "5"}, Variant::AllFives, std::nullopt, ""},
        {{"--simulate", "5", "--variant", "draw"}, Variant::Draw, std::nullopt, ""},
        {{"--simulate", "1", "--variant", "Block", "--target", "50"}, Variant::Block, 50, ""},
        {{"--autoplay", "1", "--variant", "block"}, Variant::Block, std::nullopt, ""},
        {{"--headless", "--variant", "block"},
         {},
         {},
         "--variant and --target go with --simulate or --autoplay"},
        {{"--simulate", "5", "--variant", "fives-and-threes", "--target", "10"},
         Variant::FivesAndThrees,
         10,
         ""},
        {{"--simulate", "5", "--target", "1000"}, Variant::AllFives, 1000, ""},
        {{"--simulate", "5", "--variant", "fives"},
         {},
         {},
         "--variant takes a name: all-fives, draw, block or fives-and-threes"},
        {{"--simulate", "5", "--variant"}, {}, {}, "--variant needs a value"},
        {{"--simulate", "5", "--target", "9"}, {}, {}, "--target takes the score to pass, from 10 to 1000"},
        {{"--simulate", "5", "--target", "1001"},
         {},
         {},
         "--target takes the score to pass, from 10 to 1000"},
        {{"--simulate", "5", "--target", "61.5"},
         {},
         {},
         "--target takes the score to pass, from 10 to 1000"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& argument : c.arguments) {
            joined += argument + " ";
        }
        SCOPED_TRACE(joined);
        std::string error;
        const auto line = CommandLine::Parse(c.arguments, error);
        // Once this holds, the parsed line and the expected variant are present or absent
        // together, so the branch below can dereference both.
        ASSERT_EQ(line.has_value(), c.variant.has_value());
        if (line) {
            EXPECT_EQ(line->variant, *c.variant);
            EXPECT_EQ(line->target, c.target);
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

// The developers' panel is never in a game nobody asked it for.
TEST(CommandLineTest, TheCheatsPanelIsOffUnlessAskedFor) {
    struct Case {
        std::vector<std::string> arguments;
        bool cheats;
    };
    // The first case is an empty argument list, which must parse as well.
    const Case cases[] = {{{}, false}, {{"--seed", "3"}, false}, {{"--cheats"}, true}};
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse(c.arguments, error);
        ASSERT_TRUE(line.has_value()) << error;
        EXPECT_EQ(line->cheats, c.cheats);
    }
}

}  // namespace
