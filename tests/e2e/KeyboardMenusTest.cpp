/*
 * Works through the menus, windows and a match with key presses alone, and reads the result from
 * the keyboard navigator's focus, the open popups and the game's state. Choose is the usual way
 * in: it tabs to a button by its label and presses Enter, after which a test presses Escape or the
 * arrows. The first fixture feeds the engine's keyboard through `keys`, while the second inherits
 * its helpers but pushes SDL events into a real window at two sizes. Waits after a key are part of
 * each step, since windows need time to open and close.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/interfaces/ITimer.h"
#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

namespace View = VornTemplates::Domino::View;
namespace Controller = VornTemplates::Domino::Controller;
using Engine::KeyCode::Escape;
using Engine::KeyCode::LeftArrow;
using Engine::KeyCode::Return;
using Engine::KeyCode::RightArrow;
using Engine::KeyCode::Tab;
using VornTemplates::Domino::Model::Owner;

// The menus and windows from the keyboard alone: Escape backs out of whatever window is in front as
// its Close or Cancel would, the volume sliders are reached with Tab and moved with Left and Right, and
// a held key keeps stepping. Every press goes through the engine's keyboard.
class KeyboardMenusTest : public KeyboardSceneFixture {
protected:
    // Held for a frame, then `repeats` of the system's key repeat one frame apart, then let go.
    void HoldWithRepeats(int code, int repeats) {
        // A hold with n repeats is n + 1 key-down steps, so three repeats on a slider move it four
        // times. The release gets a frame of its own, so the next key starts from a keyboard at
        // rest.
        keys->Hold(code);
        StepFrame(kFrame);
        for (int i = 0; i < repeats; ++i) {
            keys->Repeat(code);
            StepFrame(kFrame);
        }
        keys->Release(code);
        StepFrame(kFrame);
    }

    static Engine::KeyboardNavigator* Navigator() {
        return Engine::Node::Find("KeyboardFocus")->GetComponent<Engine::KeyboardNavigator>();
    }
    // Gives an empty string when nothing has the focus or when it is on something other than a
    // labelled button, such as a slider; both make the cast return null.
    static std::string FocusedLabel() {
        auto* button = dynamic_cast<View::AnimatedButtonView*>(Navigator()->Focused());
        return button != nullptr && button->_text != nullptr ? button->_text->GetText() : "";
    }
    // Tab until the button reading `label` has the focus, then Enter and a wait for what it opens.
    bool Choose(const std::string& label, double settle = 1.5) {
        // The label is compared before the first Tab, so a button that already has the focus is
        // not stepped past. After twelve Tabs without a match the method returns false and does
        // not press Enter, which would set off some other button.
        for (int i = 0; i < 12 && FocusedLabel() != label; ++i) {
            Key(Tab, 0.1);
        }
        if (FocusedLabel() != label) {
            return false;
        }
        Key(Return, settle);
        return true;
    }
    static bool Shown(const char* name) {
        const Engine::Node* node = Engine::Node::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    static bool HowToPlayShown() {
        const auto* menu = Engine::Node::Find("Canvas")->GetComponent<View::MainMenuView>();
        return menu->howToplayPanel != nullptr && menu->howToplayPanel->ActiveInHierarchy();
    }
    // Null until the settings window has been built, so a test can assert on it after opening the
    // window.
    static Engine::Slider* MusicSlider() {
        const Engine::Node* settings = Engine::Node::Find("SettingsContent");
        auto* content = settings != nullptr
                            ? settings->GetComponentInChildren<View::SettingsPrefabContentView>()
                            : nullptr;
        return content != nullptr ? content->_volumeMusic : nullptr;
    }
    // The fallback of -1 lies outside the slider's range, which tells a volume that was never
    // stored from a stored silence of 0.
    static float StoredMusicVolume() {
        return Engine::Preferences::Store().GetFloat(View::SettingsPrefabContentView::K_VOL_MUSIC_PREFS_KEY,
                                                     -1.0f);
    }
    static Controller::ITimer* Countdown() { return Controller::DependencyCache::Timer(); }
};

TEST_F(KeyboardMenusTest, EscapeOnTheMainMenuWithNothingOpenDoesNothing) {
    LoadScene();
    Key(Escape, 1.0);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("MainButtons"));
    EXPECT_EQ(OpenPopup(), nullptr) << "no window opens";
    EXPECT_FALSE(Engine::Runtime::Current().QuitRequested()) << "and the game does not quit, as Exit would";
}

TEST_F(KeyboardMenusTest, EscapeClosesEachWindowOfTheMainMenuAsItsCloseOrBackWould) {
    LoadScene();
    // Each entry pairs a button's label with a check that is used twice: it must hold after Enter
    // and fail after Escape.
    struct Window {
        const char* button;
        std::function<bool()> open;
    };
    const Window windows[] = {
        {"Settings", [] { return OpenPopup("Settings") != nullptr; }},
        {"Statistics", [] { return OpenPopup("Statistics") != nullptr; }},
        {"Options", [] { return Shown("Options"); }},
        {"How to play", [] { return HowToPlayShown() && !Shown("MainButtons"); }},
    };
    // Every round starts where the one before ended, so Escape has to lead all the way back to the
    // main menu for the next Choose to find its button.
    for (const Window& window : windows) {
        SCOPED_TRACE(window.button);
        ASSERT_TRUE(Choose(window.button));
        ASSERT_TRUE(window.open()) << "Enter opened it";
        Key(Escape, 1.5);
        EXPECT_FALSE(window.open()) << "Escape closed it";
        EXPECT_EQ(OpenPopup(), nullptr);
        EXPECT_TRUE(Shown("MainButtons")) << "back on the main menu";
    }
}

TEST_F(KeyboardMenusTest, EscapeInTheResetQuestionCancelsItAndThenClosesThePage) {
    LoadScene();
    ASSERT_TRUE(Choose("Statistics"));
    ASSERT_TRUE(Choose("Reset"));
    // The question is looked up by title, because the statistics page it came from is expected to
    // show again after the first Escape.
    ASSERT_NE(OpenPopup("Reset statistics?"), nullptr);
    Key(Escape, 1.5);
    EXPECT_EQ(OpenPopup("Reset statistics?"), nullptr);
    EXPECT_NE(OpenPopup("Statistics"), nullptr) << "as Cancel: back on the page";
    Key(Escape, 1.5);
    EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(KeyboardMenusTest, InAMatchEscapeOpensTheMenuClosesItAndKeepsPlayingAfterTheLeaveQuestion) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    Key(Escape, 1.5);
    ASSERT_NE(OpenPopup("Settings"), nullptr);
    // The countdown must stand still while the menu is open, or reading the settings would cost
    // the player match time.
    EXPECT_TRUE(Countdown()->IsTimerPaused());
    Key(Escape, 1.5);
    EXPECT_EQ(OpenPopup(), nullptr) << "the second Escape closes the menu as Close does";
    EXPECT_FALSE(Countdown()->IsTimerPaused()) << "and the countdown goes on";
    EXPECT_TRUE(table->HasKeys());

    Key(Escape, 1.5);
    ASSERT_TRUE(Choose("Main Menu"));
    ASSERT_NE(OpenPopup("Leave the match?"), nullptr);
    Key(Escape, 1.5);
    EXPECT_EQ(OpenPopup(), nullptr) << "as Keep playing";
    EXPECT_FALSE(Shown("MainMenu")) << "the match is still on";
    EXPECT_FALSE(Countdown()->IsTimerPaused());
    // No tile has been laid in this test, so a hand of seven shows that neither the menu nor the
    // question touched the match.
    EXPECT_EQ(Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(), 7u);
}

TEST_F(KeyboardMenusTest, EscapeLeavesTheEndOfMatchWindowWhereOnlyPlayAgainLeadsOn) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    // The match is ended directly instead of being played out; the two seconds let its window
    // open.
    Match()->WinMatch();
    StepSeconds(2.0, kFrame);
    View::PopupView* end = OpenPopup();
    ASSERT_NE(end, nullptr);
    Key(Escape, 1.5);
    // Compares the pointer, so it has to be the same window that is still open and not a new one
    // in its place.
    EXPECT_EQ(OpenPopup(), end) << "a new match is a choice for Enter, not for Escape";
}

TEST_F(KeyboardMenusTest, TabReachesTheVolumeSlidersAndLeftAndRightMoveThemByATenth) {
    LoadScene();
    ASSERT_TRUE(Choose("Settings"));
    Engine::Slider* music = MusicSlider();
    ASSERT_NE(music, nullptr);
    // At most eight Tabs, stopping as soon as the slider has the focus; the ASSERT after the loop
    // catches the case where it was never reached.
    for (int i = 0; i < 8 && Navigator()->Focused() != music; ++i) {
        Key(Tab, 0.1);
    }
    ASSERT_EQ(Navigator()->Focused(), music) << "Tab stops on the music slider";
    ASSERT_FLOAT_EQ(music->Value(), 1.0f) << "a fresh install plays at full volume";

    Key(LeftArrow, 0.1);
    EXPECT_NEAR(music->Value(), 0.9f, 1e-4f);
    // One step down and one up, 0.9 to 0.8 and back to 0.9, shows that both directions use the
    // same step.
    Key(LeftArrow, 0.1);
    Key(RightArrow, 0.1);
    EXPECT_NEAR(music->Value(), 0.9f, 1e-4f);
    EXPECT_NEAR(StoredMusicVolume(), 0.9f, 1e-4f) << "kept as a drag keeps it";

    // Held: the first press and three repeats.
    HoldWithRepeats(LeftArrow, 3);
    // Four steps of 0.1 from 0.9 give 0.5.
    EXPECT_NEAR(music->Value(), 0.5f, 1e-4f);
    // Eleven steps from 0.5 would end at -0.6, so this run goes well past the end and shows that
    // the value stops at 0.
    HoldWithRepeats(LeftArrow, 10);
    EXPECT_FLOAT_EQ(music->Value(), 0.0f) << "down to silence and no further";
    EXPECT_EQ(Navigator()->Focused(), music) << "the focus stays on the slider";

    // Tab goes on to the rest of the window.
    Key(Tab, 0.1);
    EXPECT_NE(Navigator()->Focused(), music);
}

TEST_F(KeyboardMenusTest, AHeldArrowKeepsMovingTheHandFocusAndAHeldEnterPlaysOnce) {
    LoadScene();
    ASSERT_TRUE(Choose("Play", 2.0));
    auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    const auto& row = Hands()->PlayerRowLeftToRight();
    ASSERT_EQ(row.size(), 7u);
    // The first arrow only brings the focus onto the leftmost tile. The press and three repeats
    // that follow move it four places, from row[0] to row[4].
    Key(RightArrow, 0.1);
    ASSERT_EQ(table->FocusedTile(), row[0]);
    HoldWithRepeats(RightArrow, 3);
    EXPECT_EQ(table->FocusedTile(), row[4]) << "one step for the press and one for each repeat";
    // Enter does not repeat: one tile laid, however long it is held.
    HoldWithRepeats(Return, 5);
    StepSeconds(1.0, kFrame);
    // The list holds the moves of both sides, so a count of one also depends on reading it before
    // the computer replies.
    EXPECT_EQ(Match()->tilesCollections.MovementsDone().size(), 1u);
}

// The same keys through SDL's event queue in a real window, with the system's key repeat as SDL
// reports it, at the portrait sizes: the focus frame lies around the slider where the player looks.
class KeyboardMenusWindowTest : public KeyboardMenusTest,
                                public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The event starts zeroed, so no modifier is held, and `repeat` is what marks a key-down as
    // the system's own. SDL copies the event into its queue, so the local may go out of scope.
    static void Push(SDL_Keycode key, Uint32 type, Uint8 repeat) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Steps a frame after every key-down, so each is handled by itself and not in one batch with
    // the next.
    void SdlKey(SDL_Keycode key, double settle = 0.3, int repeats = 0) {
        Push(key, SDL_KEYDOWN, 0);
        StepFrame(kFrame);
        for (int i = 0; i < repeats; ++i) {
            Push(key, SDL_KEYDOWN, 1);
            StepFrame(kFrame);
        }
        Push(key, SDL_KEYUP, 0);
        StepSeconds(settle, kFrame);
    }
};

TEST_P(KeyboardMenusWindowTest, TheSliderIsFramedInsideTheWindowMovesWithHeldArrowsAndEscapeCloses) {
    const auto [width, height] = GetParam();
    // The window has to exist before the scene is loaded; without a display the test is skipped,
    // not failed.
    if (!OpenWindow(width, height)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    for (int i = 0; i < 8 && FocusedLabel() != "Settings"; ++i) {
        SdlKey(SDLK_TAB, 0.1);
    }
    ASSERT_EQ(FocusedLabel(), "Settings");
    SdlKey(SDLK_RETURN, 1.5);
    ASSERT_NE(OpenPopup("Settings"), nullptr);
    Engine::Slider* music = MusicSlider();
    ASSERT_NE(music, nullptr);
    // One Tab from the freshly opened window has to land on the music slider, with no search as in
    // the test above.
    SdlKey(SDLK_TAB, 0.2);
    ASSERT_EQ(Navigator()->Focused(), music);

    // Left held for the press and two repeats.
    SdlKey(SDLK_LEFT, 0.3, 2);
    // The press and two repeats are three steps: 1.0 less 0.3 is 0.7.
    EXPECT_NEAR(music->Value(), 0.7f, 1e-4f);

    const ScreenBox frame = BoxOnScreen(Engine::Node::Find("ButtonFocus"));
    EXPECT_TRUE(InsideWindow(frame)) << "the frame is inside the window: " << frame;
    EXPECT_TRUE(Encloses(frame, BoxOnScreen(music->GetNode()))) << "and around the slider";
    // The frame must really be drawn, not just placed: more than 80 percent of its outline has to
    // show in the picture. The width in the name keeps the shots of the two sizes apart.
    EXPECT_GT(ScreenPixels::OutlineShare(Shoot("keys_slider_" + std::to_string(width)), frame), 0.8)
        << "and shows";

    SdlKey(SDLK_ESCAPE, 1.5);
    EXPECT_EQ(OpenPopup(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, KeyboardMenusWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{320, 960}), [](const auto& info) {
                             // Names each case after its size, such as 540x960, using only
                             // characters that GoogleTest accepts in a test name.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
