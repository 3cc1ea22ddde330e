// Only the window in front hears the player: a full-screen ad or a popup over the table takes every
// press and key, and its own keys work as the keyboard table says.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/sdk/HouseAdScreen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Selectable.h"
#include "integration/ManagerAds.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

namespace KeyCode = Engine::KeyCode;

constexpr std::pair<int, int> kSizes[] = {{540, 960}, {320, 960}, {400, 900}, {320, 480}, {900, 700}};
using VornTemplates::Domino::Model::Owner;

class FrontWindowInputTest : public KeyboardSceneFixture {
protected:
    // A match in a real window, with the house ads of the shipped settings.
    bool StartWindowedMatch(int width = 540, int height = 960) {
        if (!OpenWindow(width, height)) {
            return false;
        }
        UseHouseAds();
        LoadScene();
        StartMatch();
        return true;
    }
    static Engine::HouseAdNetwork& Ads() { return Engine::HouseAdNetwork::Current(); }
    static std::size_t BoardCount() { return Match()->tilesCollections.MovementsDone().size(); }
    static std::size_t HandCount() { return Match()->tilesCollections.GetPlayerDeck(Owner::Player1).size(); }

    static bool Focuses(const Engine::Node* control) {
        const Engine::Selectable* focused =
            Engine::Node::Find("KeyboardFocus")->GetComponent<Engine::KeyboardNavigator>()->Focused();
        return focused != nullptr && focused->GetNode() == control;
    }

    // An interstitial over the table, whenever the pacing would have brought it.
    void ShowInterstitial() {
        ManagerAds::ShowInterstitial();
        StepFrame(kFrame);
        ASSERT_TRUE(Ads().IsShowingFullScreenAd());
    }
};

TEST_F(FrontWindowInputTest, KeysAndPressesDuringAnInterstitialNeverReachTheTable) {
    if (!StartWindowedMatch()) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    ShowInterstitial();
    const Engine::Vector2 handTile = ScreenOf(Hands()->TilesUIPlayer1Views().front()->GetNode());
    for (const int key : {KeyCode::RightArrow, KeyCode::Return, KeyCode::Space, KeyCode::DownArrow,
                          KeyCode::Return, KeyCode::Tab, KeyCode::Return}) {
        Key(key, 0.2);
    }
    Drag(handTile, {270.0f, 500.0f}, 0.5);
    Tap(handTile, 0.5);
    StepSeconds(6.0, kFrame);
    EXPECT_EQ(BoardCount(), 0u);
    // Closed by its button once the countdown is over; the table is as it was.
    Tap(Engine::Node::Find(Engine::HouseAdScreen::kCloseName), 1.0);
    ASSERT_FALSE(Ads().IsShowingFullScreenAd());
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(BoardCount(), 0u) << "a key pressed under the ad laid a tile";
    EXPECT_EQ(HandCount(), 7u);
}

TEST_F(FrontWindowInputTest, EnterOnTheCloseButtonOfAnInterstitialDoesNotAlsoPlay) {
    if (!StartWindowedMatch()) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    ShowInterstitial();
    StepSeconds(6.0, kFrame);
    for (int i = 0; i < 4 && Ads().IsShowingFullScreenAd(); ++i) {
        Key(KeyCode::Tab, 0.2);
        Key(KeyCode::Return, 0.5);
    }
    EXPECT_FALSE(Ads().IsShowingFullScreenAd());
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(BoardCount(), 0u);
}

TEST_F(FrontWindowInputTest, TabOutlinesTheInterstitialsCloseButtonAndEscapeClosesIt) {
    if (!StartWindowedMatch()) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    ShowInterstitial();
    Key(KeyCode::Escape, 0.3);
    EXPECT_TRUE(Ads().IsShowingFullScreenAd()) << "no way out while it counts down";
    StepSeconds(6.0, kFrame);
    // The message card is a control too (it opens the advertiser's page): Tab goes on to Close.
    const Engine::Node* close = Engine::Node::Find(Engine::HouseAdScreen::kCloseName);
    for (int i = 0; i < 3 && !Focuses(close); ++i) {
        Key(KeyCode::Tab, 0.3);
    }
    ASSERT_TRUE(Focuses(close));
    for (const auto& [width, height] : kSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Resize(width, height);
        const ScreenBox frame = BoxOnScreen(Engine::Node::Find("ButtonFocus"));
        EXPECT_TRUE(InsideWindow(frame)) << frame;
        EXPECT_TRUE(Encloses(frame, BoxOnScreen(close))) << frame << " around " << BoxOnScreen(close);
        EXPECT_GT(ScreenPixels::OutlineShare(Shoot("interstitial_focus_" + size), frame), 0.8)
            << "the outline shows over the ad";
    }
    Key(KeyCode::Escape, 1.0);
    EXPECT_FALSE(Ads().IsShowingFullScreenAd());
    EXPECT_EQ(BoardCount(), 0u);
}

TEST_F(FrontWindowInputTest, EnterPressesPlayAgainInTheEndOfMatchWindow) {
    if (!StartWindowedMatch()) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    Match()->Score().AddPoints(Owner::Player1, 101);
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    StepSeconds(3.0, kFrame);
    ASSERT_NE(OpenPopup("Victory!"), nullptr);
    ASSERT_EQ(BoardCount(), 1u);
    Key(KeyCode::Return, 1.0);
    // The next match's deal may bring an interstitial first; the window finishes closing behind it.
    if (Ads().IsShowingFullScreenAd()) {
        StepSeconds(6.0, kFrame);
        Tap(Engine::Node::Find(Engine::HouseAdScreen::kCloseName), 1.0);
    }
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(OpenPopup("Victory!"), nullptr) << "Enter pressed Play again";
    EXPECT_EQ(BoardCount(), 0u) << "a new match";
    EXPECT_EQ(HandCount(), 7u);
}

}  // namespace
