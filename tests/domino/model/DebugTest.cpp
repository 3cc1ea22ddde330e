/*
 * Checks the debug logger's filter by type, its text markup and its separation from the engine
 * log. Messages sent with an object are captured only while that object's type is registered
 * through Debug::Add, and they carry the type name as a tag. Messages without an object skip the
 * filter and the tag.
 */
#include "domino/model/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace DebugProbe {
// These sit in a named namespace because the tests compare the qualified type name as text.
struct Watched {};
struct Ignored {};
}  // namespace DebugProbe

namespace {

using DebugProbe::Ignored;
using DebugProbe::Watched;
using VornTemplates::Domino::Model::Debug;

class DebugTest : public GameFixture {};

TEST_F(DebugTest, AddStoresATypeOnceAndRemoveOfAnUnknownTypeDoesNothing) {
    Watched a;
    Watched b;
    Debug::Add(a);
    Debug::Add(b);
    Debug::Remove(Ignored{});
    EXPECT_EQ(Debug::Objects(), std::vector<std::string>{"DebugProbe::Watched"});
    // Registration is by type, so removing through `a` also drops what `b` added.
    Debug::Remove(&a);  // a pointer names the object it points at
    EXPECT_TRUE(Debug::Objects().empty());
}

TEST_F(DebugTest, ComposedTexts) {
    const Watched watched;
    const Ignored ignored;
    Debug::Add(watched);
    const std::string tag = "[DebugProbe::Watched]: ";
    struct Case {
        std::function<void()> call;
        std::vector<std::string> texts;
    };
    // The styled calls end in a newline and the plain ones do not. In the LogFormat case {2} has
    // no matching argument and stays in the text as written.
    const std::vector<Case> cases = {
        {[&] { Debug::Log(watched, "hi"); }, {tag + "hi"}},
        {[&] { Debug::LogWarning(watched, "careful"); }, {tag + "careful"}},
        {[&] { Debug::LogError(watched, ""); }, {tag}},
        {[&] { Debug::LogBold(watched, "b"); }, {tag + "<b>b</b>\n"}},
        {[&] { Debug::LogItalic(watched, "i"); }, {tag + "<i>i</i>\n"}},
        {[&] { Debug::LogColor(watched, "c", "red"); }, {tag + "<color=red>c</color>\n"}},
        {[&] { Debug::Log(ignored, "filtered out"); }, {}},
        {[&] { Debug::LogBold(ignored, "filtered out"); }, {}},
        {[] { Debug::LogBold("b"); }, {"<b>b</b>\n"}},
        {[] { Debug::LogItalic("i"); }, {"<i>i</i>\n"}},
        {[] { Debug::LogColor("c", "#ff0000"); }, {"<color=#ff0000>c</color>\n"}},
        {[] { Debug::LogFormat("Not found key: {0}, try {1}{2}", "A::B", 2); },
         {"Not found key: A::B, try 2{2}"}},
        {[] { Debug::LogException(std::runtime_error("boom")); }, {"boom"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Captured texts pile up across calls, so they are cleared to leave just this case's
        // output.
        Debug::ClearCaptured();
        cases[i].call();
        EXPECT_EQ(Debug::Captured(), cases[i].texts) << "case " << i;
    }
}

TEST_F(DebugTest, ApplyStyleAddsASizeTagOnlyForAChangedFontSize) {
    EXPECT_EQ(Debug::ApplyStyle("text"), "text\n");
    // The size is kept in Debug and applies to later ApplyStyle calls, even for an empty text.
    Debug::FontSize(20);
    EXPECT_EQ(Debug::ApplyStyle("text"), "<size=20>text</size>\n");
    EXPECT_EQ(Debug::ApplyStyle(""), "<size=20></size>\n");
}

TEST_F(DebugTest, WritesNothingToTheEngineLog) {
    // Registering the type lets the message through the filter, so the empty engine log is not
    // merely the result of filtering.
    Debug::Add(Watched{});
    Debug::Log(Watched{}, "quiet");
    Debug::LogError("quiet");
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
