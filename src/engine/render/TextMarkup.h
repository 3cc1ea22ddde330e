#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A stretch of text in one style. A run with `lineBreak` set carries no text and ends the line.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<float> size;
    bool lineBreak = false;

    bool operator==(const TextRun&) const = default;
};

// The markup of the game's texts: <br> (and a newline) breaks the line; <b>, <i>, <color=#RRGGBB>,
// <color=#RRGGBBAA> or <color=name>, and <size=N> style what follows until their closing tag. Tags are
// not case-sensitive. Anything that is not a well-formed known tag is shown as it stands, and a closing
// tag without its opening one is dropped.
class TextMarkup {
public:
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without any markup, lines joined with '\n'.
    static std::string PlainText(std::string_view markup);
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace Engine
