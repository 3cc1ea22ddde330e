/*
 * Plays the main menu, the running countdown and the settings popups through simulated pointer
 * events, then checks what the widgets hold afterwards. The fixture deletes its preferences file
 * before loading the scene, so a test starts with nothing stored. Countdown checks compare the
 * timer text before and after a stretch of stepped time, and parse it to seconds where its
 * direction matters. Popup checks fetch the open popup, look for the settings content among its
 * body's children and then tap the controls found there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/view/general/AnimatedTextView.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/GameSceneFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;
using Settings = View::SettingsPrefabContentView;

// The HUD, the buttons and the settings as a player meets them, driven through pointer events.
class MatchHudPlayTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        // The file has to go before the scene loads, or a mute stored by an earlier run could
        // already be in force when a test starts.
        std::filesystem::remove(preferencesFile);
        LoadScene();
    }

    static std::string TimerText() {
        return Engine::Node::Find("TimerText")->GetComponent<Engine::Text>()->GetText();
    }
    static float TimerFill() {
        return Engine::Node::Find("TimerFill")->GetComponent<Engine::Image>()->FillAmount();
    }

    // Seconds left as the text shows them; -1 when it is not m:ss.
    static int ShownSeconds(const std::string& text) {
        int minutes = 0;
        int seconds = 0;
        char tail = 0;
        const std::size_t colon = text.find(':');
        // Exactly two characters must follow the colon: "1:05" has size 4 and its colon at 1,
        // which leaves 3. "1:5" is refused here, "1:75" by the limit of 59. The extra %c must stay
        // unread, so a count of 3 means there was text after the seconds.
        if (colon == std::string::npos || text.size() - colon != 3 ||
            std::sscanf(text.c_str(), "%d:%d%c", &minutes, &seconds, &tail) != 2 || seconds > 59) {
            return -1;
        }
        return minutes * 60 + seconds;
    }

    static Settings* SettingsIn(View::PopupView* popup) {
        // Null is accepted so that the result of OpenPopup() can be passed straight in; the
        // callers assert on the returned pointer instead.
        if (popup == nullptr || popup->_bodyRoot == nullptr) {
            return nullptr;
        }
        // Looks at direct children only and returns the first match, so content nested deeper in
        // the body would not be found.
        for (std::size_t i = 0; i < popup->_bodyRoot->ChildCount(); ++i) {
            if (auto* content = popup->_bodyRoot->Child(i)->GetComponent<Settings>()) {
                return content;
            }
        }
        return nullptr;
    }
};

TEST_F(MatchHudPlayTest, AButtonPointedAtComesBackToItsSizeWhenThePointerLeaves) {
    const char* buttons[] = {"Play", "HowToPlay", "Settings", "Exit"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        Engine::Node* button = Engine::Node::Find(name);
        ASSERT_NE(button, nullptr);
        Hover(button);
        EXPECT_GT(button->LocalScale().x, 1.0f) << "it answers the pointer";
        EXPECT_LT(button->LocalScale().x, 1.1f) << "neighbours must never touch";
        PointerAway();
        EXPECT_FLOAT_EQ(button->LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(button->LocalScale().y, 1.0f);
    }
}

// The countdown reads m:ss, its bar shows the share of time left, and it stands while the in-game
// settings are open.
TEST_F(MatchHudPlayTest, TheCountdownReadsMinutesAndSecondsAndStandsInTheSettings) {
    StartMatch();
    // Wait for a time under ten seconds into a minute, where unpadded text misleads.
    for (int i = 0; i < 2000 && ShownSeconds(TimerText()) % 60 >= 10; ++i) {
        StepFrame(kFrame);
    }
    const std::string shown = TimerText();
    const int left = ShownSeconds(shown);
    ASSERT_GE(left, 0) << shown;
    // The text holds whole seconds while the bar need not, so the two may differ by a hundredth of
    // the bar. The cast keeps the division in floating point.
    EXPECT_NEAR(TimerFill(), static_cast<float>(left) / content.Settings.TimerSecsEndMatch, 0.01f) << shown;

    Tap(Engine::Node::Find("MenuButton"));
    View::PopupView* settings = OpenPopup();
    ASSERT_NE(settings, nullptr);
    const std::string before = TimerText();
    // Twenty seconds is far more than the one second the text can resolve, so a countdown that
    // still ran would show.
    StepSeconds(20.0, kFrame);
    EXPECT_EQ(TimerText(), before) << "the countdown stands while the settings are open";

    Tap(PopupButton(settings, "Close"));
    EXPECT_EQ(OpenPopup(), nullptr);
    StepSeconds(5.0, kFrame);
    EXPECT_LT(ShownSeconds(TimerText()), ShownSeconds(before)) << "and runs again once they are closed";
}

// "Main Menu" asks first; keeping on playing returns to the match as it was, its countdown running.
TEST_F(MatchHudPlayTest, MainMenuAsksBeforeAMatchIsThrownAway) {
    // Fetched while the menu is still up; the same pointer later shows that the menu stayed
    // inactive after the player chose to go on.
    Engine::Node* menu = Engine::Node::Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    StartMatch();
    Tap(Engine::Node::Find("MenuButton"));
    Tap(PopupButton(OpenPopup(), "Main Menu"), 1.5);
    View::PopupView* question = OpenPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->_textTitle->GetText(), "Leave the match?");
    const std::string before = TimerText();
    StepSeconds(5.0, kFrame);
    EXPECT_EQ(TimerText(), before) << "the countdown stands while the question is open";

    Tap(PopupButton(question, "Keep playing"));
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_FALSE(menu->ActiveSelf());
    // The test plays no tile for the player, so the hand must still be seven after the question is
    // answered.
    EXPECT_EQ(Match()->tilesCollections.GetPlayerDeck(VornTemplates::Domino::Model::Owner::Player1).size(),
              7u);
    StepSeconds(3.0, kFrame);
    EXPECT_LT(ShownSeconds(TimerText()), ShownSeconds(before));
}

// A mute set in the menu's settings is what the in-game settings show, and it is still there after
// the game is started again.
TEST_F(MatchHudPlayTest, AMuteSetInTheMenuHoldsInTheGameAndAcrossARestart) {
    Tap(Engine::Node::Find("Settings"));
    Settings* menuSettings = SettingsIn(OpenPopup());
    ASSERT_NE(menuSettings, nullptr);
    // The tap below flips the switch, so it turns the mute on only if it starts off.
    ASSERT_FALSE(menuSettings->_muteMusic->IsOn());
    Tap(menuSettings->_muteMusic->GetNode());
    EXPECT_TRUE(menuSettings->_muteMusic->IsOn());
    Tap(PopupButton(OpenPopup(), "Close"));

    // The first pass reads the mute in the run that set it. The restart at the end of that pass
    // makes the second one read what was kept.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "after a restart");
        StartMatch();
        Tap(Engine::Node::Find("MenuButton"));
        Settings* inGame = SettingsIn(OpenPopup());
        ASSERT_NE(inGame, nullptr);
        EXPECT_TRUE(inGame->_muteMusic->IsOn());
        // Muting the music must leave the effects alone, which would fail if both switches shared
        // one stored value.
        EXPECT_FALSE(inGame->_muteFX->IsOn());
        Tap(PopupButton(OpenPopup(), "Close"));
        // Checks the stored value as well as the switch, since the switch alone could be right
        // without anything being saved.
        EXPECT_EQ(Engine::Preferences::Store().GetInt(Settings::K_MUTE_MUSIC_PREFS_KEY), 1);
        RestartGame();
    }
}

// A switch reads on or off at a glance, and a slider at full volume keeps clear of its switch.
TEST_F(MatchHudPlayTest, TheSettingsSwitchesShowTheirStateAndTheSlidersKeepClearOfThem) {
    Tap(Engine::Node::Find("Settings"));
    Settings* settings = SettingsIn(OpenPopup());
    ASSERT_NE(settings, nullptr);
    const std::pair<Engine::Slider*, Engine::Toggle*> rows[] = {
        {settings->_volumeMusic, settings->_muteMusic}, {settings->_volumeFX, settings->_muteFX}};
    for (const auto& [slider, mute] : rows) {
        // Full volume puts the knob at its closest to the switch. A frame runs before the corners
        // are read, so the layout can follow the new value.
        slider->Value(1.0f);
        StepFrame(kFrame);
        Engine::Vector3 knob[4];
        Engine::Vector3 body[4];
        slider->HandleRect()->GetWorldCorners(knob);
        mute->GetNode()->GetComponent<Engine::RectTransform>()->GetWorldCorners(body);
        // Corner 2 gives the knob's right edge and corner 0 the switch's left edge.
        EXPECT_LT(knob[2].x, body[0].x) << "the full slider's knob ends before the switch begins";

        ASSERT_NE(mute->GraphicNode(), nullptr) << "the switch shows something more when on";
        EXPECT_FALSE(mute->GraphicNode()->ActiveInHierarchy());
        // Tapped on and off again, so the extra graphic is seen to appear and to vanish.
        Tap(mute->GetNode());
        EXPECT_TRUE(mute->IsOn());
        EXPECT_TRUE(mute->GraphicNode()->ActiveInHierarchy());
        Tap(mute->GetNode());
        EXPECT_FALSE(mute->GraphicNode()->ActiveInHierarchy());
    }
}

}  // namespace
