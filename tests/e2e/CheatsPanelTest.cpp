// The developers' cheats panel: in the game only when the run asks for it, and a match it touched
// never reaches the player's record.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "domino/controller/DominoController.h"
#include "domino/model/match/Difficulty.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "integration/ManagerStatistics.h"
#include "support/GameSceneFixture.h"
#include "support/KeyPresses.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

using VornTemplates::Domino::Model::Difficulty;
using VornTemplates::Domino::Model::Owner;

class CheatsPanelTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        keys = std::make_unique<KeyPresses>(*runtime);
        preferencesFile = PrivatePreferencesFile();
        std::filesystem::remove(preferencesFile);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        std::filesystem::remove(preferencesFile);
    }

    // A match in a real window, as a player's windowed run keeps the record.
    bool StartWindowedMatch(bool cheats) {
        withCheats = cheats;
        if (!OpenWindow(540, 960)) {
            return false;
        }
        LoadScene();
        ManagerStatistics::KeepRecord(true);
        StartMatch();
        return true;
    }

    // Key C, then time for the panel to slide.
    void PressC() {
        keys->Tap('c');
        StepSeconds(1.5, kFrame);
    }

    // Wins the match with the next tile laid: the points go on before it, the win is found after it.
    void WinWithNextTile() {
        ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
        StepSeconds(4.0, kFrame);
        VornTemplates::Domino::View::PopupView* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->_textTitle->GetText(), "Victory!");
    }

    static int PlayedAtNormal() { return ManagerStatistics::Load().At(Difficulty::Normal).played; }

    std::unique_ptr<KeyPresses> keys;
};

// The parameter: whether the run was started with --cheats.
class CheatsPanelKeyTest : public CheatsPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CheatsPanelKeyTest, KeyCShowsThePanelOnlyInARunThatAskedForIt) {
    const bool cheats = GetParam();
    if (!StartWindowedMatch(cheats)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    const Engine::PixelBuffer before = Shoot("cheats_before");
    PressC();
    const Engine::PixelBuffer after = Shoot("cheats_after");
    // The panel's dark green over the middle of the board, where the felt showed before.
    const auto panelGreen = [](Engine::Color c) { return c.g < 0.3f && c.r < 0.15f && c.g > c.r + 0.05f; };
    const double shareBefore = ShareOf(before, 0.3, 0.45, 0.7, 0.55, panelGreen);
    const double shareAfter = ShareOf(after, 0.3, 0.45, 0.7, 0.55, panelGreen);
    const Engine::Node* panel = Engine::Node::Find("CheatsPanel");
    if (!cheats) {
        EXPECT_EQ(panel, nullptr) << "a player's game has no cheats panel";
        EXPECT_NEAR(shareAfter, shareBefore, 0.05) << "something slid over the board";
        return;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(InsideWindow(BoxOnScreen(panel))) << BoxOnScreen(panel);
    EXPECT_GT(shareAfter, shareBefore + 0.4);
}

INSTANTIATE_TEST_SUITE_P(Runs, CheatsPanelKeyTest, ::testing::Bool());

TEST_F(CheatsPanelTest, AMatchWonWithCheatPointsIsNotRecorded) {
    if (!StartWindowedMatch(true)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    PressC();
    const Engine::Node* fifteen = Engine::Node::Find("You2");
    ASSERT_NE(fifteen, nullptr);
    for (int i = 0; i < 7; ++i) {
        Tap(fifteen, 0.3);
    }
    ASSERT_EQ(Match()->Score().Points(Owner::Player1), 105);
    PressC();
    WinWithNextTile();
    EXPECT_EQ(PlayedAtNormal(), 0) << "the cheated match went into the record";
}

TEST_F(CheatsPanelTest, AMatchWonWithoutTheCheatsIsRecordedInTheSameRun) {
    if (!StartWindowedMatch(true)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    // Points from play, as a player would have them before the winning tile.
    Match()->Score().AddPoints(Owner::Player1, 101);
    WinWithNextTile();
    EXPECT_EQ(PlayedAtNormal(), 1);
}

}  // namespace
