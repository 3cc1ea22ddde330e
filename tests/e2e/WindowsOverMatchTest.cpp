/*
 * Opens each of three windows over a running match while the computer is to move, and checks that
 * the match stands still until the window is answered and then goes on. A table says how each
 * window is opened, recognised and closed, and one parameterised test picks its row by index. The
 * order matters: the computer's turn must have begun before the window opens, and the countdown
 * text read at that moment is what the later readings are compared with.
 */
#include <gtest/gtest.h>

#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/interfaces/ITimer.h"
#include "engine/core/Node.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/ManagerReview.h"
#include "scenes/PartnerObjects.h"
#include "scenes/ServiceObjects.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using Engine::Node;
using VornTemplates::Domino::Model::Owner;

// A window that comes over a running match: how the game opens it, whether it is up, and the answer
// that closes it.
struct CoveringWindow {
    // Becomes the end of the test's name, so it must be unique and made of plain letters and
    // digits.
    const char* name;
    // Plain function pointers, so the lambdas in the table can capture nothing: the fixture comes
    // in as an argument.
    void (*open)(GameSceneFixture& fixture);
    bool (*shown)();
    const Node* (*answer)();
};

class WindowsOverMatchTest : public WindowedMatchFixture, public ::testing::WithParamInterface<int> {
public:
    // These three are public because the table's lambdas are not members of the class.
    void TapNode(const Node* node) { Tap(node, 1.0); }
    static bool SettingsShown() { return OpenPopup("Settings") != nullptr; }
    static const Node* SettingsClose() { return PopupButton(OpenPopup("Settings"), "Close"); }

protected:
    static std::string Countdown() { return Controller::DependencyCache::Timer()->GetStringTime(); }
};

// The test's parameter is an index into this array, so a new row also needs its number in the
// Values list at the end.
const CoveringWindow kWindows[] = {
    {"PartnersInvitation", [](GameSceneFixture&) { ManagerRaveloTime::Instance()->SpawnPopUp20Minutes(); },
     [] { return ManagerRaveloTime::Instance()->popUp20Minutes->ActiveInHierarchy(); },
     []() -> const Node* { return ManagerRaveloTime::Instance()->popUp20Minutes->FindChild("Panel/Close"); }},
    {"ReviewQuestion", [](GameSceneFixture&) { ManagerReview::Instance()->menuReview->SetActive(true); },
     [] { return ManagerReview::Instance()->menuReview->ActiveInHierarchy(); },
     []() -> const Node* { return ManagerReview::Instance()->menuReview->FindChild("Window/No"); }},
    {"Settings",
     [](GameSceneFixture& f) { static_cast<WindowsOverMatchTest&>(f).TapNode(Node::Find("MenuButton")); },
     [] { return WindowsOverMatchTest::SettingsShown(); },
     []() -> const Node* { return WindowsOverMatchTest::SettingsClose(); }},
};

TEST_P(WindowsOverMatchTest, TheCountdownAndTheComputerStandStillWhileTheWindowCoversTheMatch) {
    const CoveringWindow& window = kWindows[GetParam()];
    // Two of the rows go through Instance() of these objects, so they are made first, whichever
    // window is tested.
    Scenes::PartnerObjects::CreateRaveloTime();
    Scenes::ServiceObjects::CreateReview();
    StepFrame(kFrame);
    ASSERT_TRUE(WaitForHumanTurn());
    // The human opens the game; the computer is thinking when the window comes.
    ASSERT_TRUE(PlayToBoard(PlayableHandTile(), 0.3));
    // The turn may pass some frames after the tile is laid; the limit of 40 makes a match that
    // never gets there fail instead of hanging.
    for (int i = 0; i < 40 && Match()->CurrentTurn() != Owner::Player2; ++i) {
        StepFrame(kFrame);
    }
    ASSERT_EQ(Match()->CurrentTurn(), Owner::Player2);
    window.open(*this);
    ASSERT_TRUE(window.shown());
    const std::string before = Countdown();
    StepSeconds(20.0, kFrame);
    EXPECT_EQ(Countdown(), before) << "the countdown stood still behind the window";
    EXPECT_EQ(Match()->CurrentTurn(), Owner::Player2) << "and so did the computer";

    Tap(window.answer(), 0.0);
    EXPECT_EQ(Countdown(), before) << "no time was lost behind it";
    // The window may take some frames to close, so it gets up to 20.
    for (int i = 0; i < 20 && window.shown(); ++i) {
        StepFrame(kFrame);
    }
    EXPECT_FALSE(window.shown()) << "the answer closes the window";
    // The match goes on: the computer plays and the countdown runs again.
    ASSERT_TRUE(WaitForHumanTurn());
    // Only a change is asked for, since the exact text depends on how long the wait took.
    EXPECT_NE(Countdown(), before);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsOverMatchTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kWindows[info.param].name);
                         });

}  // namespace
