/*
 * Compares the runs parsed from marked-up text with runs built by hand. The small helpers each
 * start from a default run and set what one tag should change, so whole-run equality also catches
 * a style that leaks into a neighbour. Plain text extraction is checked separately.
 */
#include "engine/render/TextMarkup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using Engine::Color;
using Engine::TextMarkup;
using Engine::TextRun;

TextRun Plain(std::string text) {
    TextRun run;
    run.text = std::move(text);
    return run;
}
TextRun Bold(std::string text) {
    TextRun run = Plain(std::move(text));
    run.bold = true;
    return run;
}
TextRun Italic(std::string text) {
    TextRun run = Plain(std::move(text));
    run.italic = true;
    return run;
}
TextRun Colored(std::string text, Color color) {
    TextRun run = Plain(std::move(text));
    run.color = color;
    return run;
}
TextRun Sized(std::string text, float size) {
    TextRun run = Plain(std::move(text));
    run.size = size;
    return run;
}
// A break is a run of its own with no text, whether it came from a tag or a newline character.
TextRun Break() {
    TextRun run;
    run.lineBreak = true;
    return run;
}

// The runs are listed in reading order, and empty markup gives no runs at all, not one empty run.
struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

TEST(TextMarkupTest, ParsesTheMarkupOfTheGamesTexts) {
    const Color red = Color::FromBytes(255, 0, 0);
    const Color gold = Color::FromBytes(0xF3, 0xE3, 0xB0);
    TextRun boldItalic = Bold("both");
    boldItalic.italic = true;
    TextRun boldRed = Bold("red");
    boldRed.color = red;
    // Unstyled neighbours join into one run: "a</b>b" gives "ab", not "a" and "b". In the
    // "nocolour" row the unknown opening tag stays as text, and its closing tag, now without a
    // partner, is dropped. Eight hex digits add alpha: 80 is 128.
    const Case cases[] = {
        {"", {}},
        {"Board 0", {Plain("Board 0")}},
        {"You win!<br>Play again", {Plain("You win!"), Break(), Plain("Play again")}},
        {"a<BR>b\nc", {Plain("a"), Break(), Plain("b"), Break(), Plain("c")}},
        {"<br><br>", {Break(), Break()}},
        {"x <b>bold</b> y", {Plain("x "), Bold("bold"), Plain(" y")}},
        {"<i>it</i>", {Italic("it")}},
        {"<b><i>both</i></b>", {boldItalic}},
        {"<color=#FF0000>red</color>", {Colored("red", red)}},
        {"<color=red>red</color>", {Colored("red", red)}},
        {"<color=#F3E3B0>gold</color>", {Colored("gold", gold)}},
        {"<color=#FF000080>half</color>", {Colored("half", Color::FromBytes(255, 0, 0, 128))}},
        {"<size=48>big</size> small", {Sized("big", 48.0f), Plain(" small")}},
        {"<b><color=red>red</color></b>", {boldRed}},
        // Not markup: shown as written.
        {"3 < 5 > 1", {Plain("3 < 5 > 1")}},
        {"<color=nocolour>x</color>", {Plain("<color=nocolour>x")}},
        {"<size=big>x", {Plain("<size=big>x")}},
        {"<u>x</u>", {Plain("<u>x</u>")}},
        {"a <b", {Plain("a <b")}},
        // A closing tag without its opening tag is dropped; an unclosed one runs to the end.
        {"a</b>b", {Plain("ab")}},
        {"<b>open", {Bold("open")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(TextMarkup::Parse(c.markup), c.runs);
    }
}

TEST(TextMarkupTest, PlainTextDropsTheTags) {
    // Dropping tags does not drop line breaks: the break between the styled parts becomes a
    // newline.
    EXPECT_EQ(TextMarkup::PlainText("<b>Score</b><br><color=red>+10</color>"), "Score\n+10");
}

}  // namespace
