/*
 * Turns marked-up text into runs of one style in a single pass from left to right. Plain
 * characters gather in a pending string; a tag that changes the style first flushes them as a run
 * in the style so far. Bold and italic are counted by depth, while colours and sizes are stacks
 * whose top applies, so a closing tag brings back the outer value. PlainText goes through the same
 * parser and so agrees with it on what counts as a tag.
 */
#include "engine/render/TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/core/FloatText.h"
#include "engine/core/HexDigit.h"

namespace Engine {
namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::optional<Color> TextMarkup::ParseColor(std::string_view value) {
    // The length test keeps a single quote mark from serving as both the opening and the closing
    // one.
    if (!value.empty() && value.front() == '"' && value.size() >= 2 && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) {
            return std::nullopt;
        }
        // Alpha starts at 255, so a six-digit colour comes out opaque.
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigitValue(hex[i]);
            const int lo = HexDigitValue(hex[i + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            // Two digits make one byte: in #FF8000 the pair 80 gives 8 * 16 + 0 = 128, and the
            // whole colour is 255, 128, 0, 255.
            bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", Color::FromBytes(0, 0, 0)},        {"white", Color::FromBytes(255, 255, 255)},
        {"red", Color::FromBytes(255, 0, 0)},        {"green", Color::FromBytes(0, 128, 0)},
        {"lime", Color::FromBytes(0, 255, 0)},       {"blue", Color::FromBytes(0, 0, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)},   {"cyan", Color::FromBytes(0, 255, 255)},
        {"aqua", Color::FromBytes(0, 255, 255)},     {"magenta", Color::FromBytes(255, 0, 255)},
        {"fuchsia", Color::FromBytes(255, 0, 255)},  {"orange", Color::FromBytes(255, 165, 0)},
        {"purple", Color::FromBytes(128, 0, 128)},   {"brown", Color::FromBytes(165, 42, 42)},
        {"grey", Color::FromBytes(128, 128, 128)},   {"gray", Color::FromBytes(128, 128, 128)},
        {"silver", Color::FromBytes(192, 192, 192)}, {"maroon", Color::FromBytes(128, 0, 0)},
        {"navy", Color::FromBytes(0, 0, 128)},       {"olive", Color::FromBytes(128, 128, 0)},
        {"teal", Color::FromBytes(0, 128, 128)},     {"lightblue", Color::FromBytes(173, 216, 230)},
        {"darkblue", Color::FromBytes(0, 0, 160)},
    };
    const std::string name = Lower(value);
    for (const Named& named : kNames) {
        if (name == named.name) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<TextRun> TextMarkup::Parse(std::string_view markup) {
    std::vector<TextRun> runs;
    int boldDepth = 0;
    int italicDepth = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::string pending;

    // Must run before any change of depth or stack, because it stamps the pending text with the
    // style that holds at this moment.
    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        TextRun run;
        run.text = std::move(pending);
        run.bold = boldDepth > 0;
        run.italic = italicDepth > 0;
        if (!colors.empty()) {
            run.color = colors.back();
        }
        if (!sizes.empty()) {
            run.size = sizes.back();
        }
        // Neighbouring text in the same style stays one run.
        if (!runs.empty() && !runs.back().lineBreak && runs.back().bold == run.bold &&
            runs.back().italic == run.italic && runs.back().color == run.color &&
            runs.back().size == run.size) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
        // After the move the string's content is unspecified, so it is emptied explicitly before
        // more text is added.
        pending.clear();
    };
    // Leaves depths and stacks alone, so a style goes on across lines. Two breaks in a row give
    // two break runs, which keeps the empty line.
    auto lineBreak = [&] {
        flush();
        TextRun run;
        run.lineBreak = true;
        runs.push_back(run);
    };

    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        if (c != '<') {
            pending += c;
            ++i;
            continue;
        }
        // With no closing bracket left in the text, the bracket is an ordinary character.
        const std::size_t close = markup.find('>', i + 1);
        if (close == std::string_view::npos) {
            pending += c;
            ++i;
            continue;
        }
        const std::string_view body = markup.substr(i + 1, close - i - 1);
        const std::string tag = Lower(body);
        bool handled = true;
        if (tag == "br" || tag == "br/" || tag == "br /") {
            lineBreak();
        } else if (tag == "b") {
            flush();
            ++boldDepth;
        } else if (tag == "/b") {
            flush();
            // Held at zero so that a stray closing tag does not cancel a later opening one: from
            // -1 the next <b> would only reach 0 and not show bold.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag == "i") {
            flush();
            ++italicDepth;
        } else if (tag == "/i") {
            flush();
            italicDepth = std::max(0, italicDepth - 1);
        } else if (tag == "/color") {
            flush();
            if (!colors.empty()) {
                colors.pop_back();
            }
        } else if (tag == "/size") {
            flush();
            if (!sizes.empty()) {
                sizes.pop_back();
            }
        } else if (tag.rfind("color=", 0) == 0) {
            const std::optional<Color> color = ParseColor(body.substr(6));
            if (color) {
                flush();
                colors.push_back(*color);
            } else {
                handled = false;
            }
        } else if (tag.rfind("size=", 0) == 0) {
            std::string_view value = std::string_view(tag).substr(5);
            // The unit is optional: size=24px and size=24 both give 24.
            if (value.size() >= 2 && value.substr(value.size() - 2) == "px") {
                value.remove_suffix(2);
            }
            float size = 0.0f;
            // A size that is zero, negative or not a number leaves the tag standing as text.
            if (ParseFloat(value, size) && size > 0.0f) {
                flush();
                sizes.push_back(size);
            } else {
                handled = false;
            }
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the bracket becomes text and the scan goes on right behind it, so a real tag
            // further in is still found: "<x<b>" shows "<x" and then turns bold.
            pending += c;
            ++i;
        }
    }
    // Text after the last tag or break is still pending here. A style left open simply lasts to
    // the end.
    flush();
    return runs;
}

std::string TextMarkup::PlainText(std::string_view markup) {
    std::string out;
    for (const TextRun& run : Parse(markup)) {
        out += run.lineBreak ? std::string("\n") : run.text;
    }
    return out;
}

}  // namespace Engine
