// The line that says why a tile was turned away, as a player sees it with an ad banner: after a drop,
// a tap and a key press on a tile that fits nowhere, the match's own reason reads over the table,
// inside the window and clear of the hand and the banner, and it goes again after a while.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/Refusal.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/KeyboardSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

namespace View = VornTemplates::Domino::View;
namespace Model = VornTemplates::Domino::Model;
using Model::Owner;

class RefusalLineWindowTest : public KeyboardSceneFixture,
                              public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        KeyboardSceneFixture::SetUp();
        if (!OpenWindow(GetParam().first, GetParam().second)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        UseHouseAds();
        LoadScene();
        StartMatch();
        // The double six opens and the computer's only fit is 6|3: then 3|4 takes the 3, and 1|2 shows
        // neither a 6 nor a 3.
        SetPosition({{6, 6}, {1, 2}, {3, 4}}, {{6, 3}, {4, 4}}, {{0, 0}, {5, 5}, {0, 1}});
        ASSERT_TRUE(PlayToBoard(HandView(6, 6)));
        ASSERT_TRUE(WaitForHumanTurn(10.0));
        ASSERT_EQ(Match()->tilesCollections.MovementsDone().size(), 2u) << "6|6, then the computer's 6|3";
        refused = HandView(1, 2);
        ASSERT_NE(refused, nullptr);
    }

    static View::DominoTileView* HandView(int up, int down) {
        for (View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            const auto& model = view->TileWorld->Model;
            if ((model.UpValue == up && model.DownValue == down) ||
                (model.UpValue == down && model.DownValue == up)) {
                return view;
            }
        }
        return nullptr;
    }
    static const Engine::Node* Line() { return Engine::Node::Find("PlayMessage"); }
    static bool LineShown() { return Line() != nullptr && Line()->ActiveInHierarchy(); }
    static std::string LineText() {
        return Line()->FindChild("Text")->GetComponent<Engine::Text>()->GetText();
    }
    bool InHand(const View::DominoTileView* view) const {
        const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
        return std::find(hand.begin(), hand.end(), view->TileWorld) != hand.end();
    }
    static std::string SizeName() {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }

    // The line reads the match's reason for the tile, its words show in the window, nothing lies over
    // them, and they are gone once the line has had its time.
    void ExpectTheMatchsReasonOnScreen(const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(InHand(refused)) << "the tile is back in the hand";
        ASSERT_TRUE(LineShown());
        const Model::Match* match = Match()->CurrentMatch();
        ASSERT_NE(match, nullptr);
        const Model::Refusal reason =
            match->CheckPlayAnywhere(Owner::Player1, Match()->NumberOf(refused->TileWorld));
        EXPECT_EQ(reason, Model::Refusal::NoMatchingEnd);
        EXPECT_EQ(LineText(), Model::Describe(reason));
        EXPECT_EQ(LineText(), "That tile fits no open end");

        const ScreenBox box = BoxOnScreen(Line());
        EXPECT_TRUE(InsideWindow(box)) << box;
        for (const View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
            EXPECT_FALSE(Overlap(box, BoxOnScreen(view->GetNode()))) << "a hand tile lies over the line";
        }
        const Engine::Node* banner = Engine::Node::Find("HouseAdBanner");
        ASSERT_NE(banner, nullptr);
        ASSERT_TRUE(banner->ActiveInHierarchy()) << "the test is about a screen with a banner";
        EXPECT_GE(box.bottom, BoxOnScreen(banner).top) << "the line is above the banner";
        EXPECT_EQ(OpenPopup(), nullptr);
        const double shown =
            ScreenPixels::ShareIn(Shoot("refusal_" + after + "_" + SizeName()), box, ScreenPixels::Light);

        StepSeconds(View::PlayFeedbackView::kMessageSeconds + 0.2, kFrame);
        EXPECT_FALSE(LineShown()) << "the line goes after a while";
        const double gone = ScreenPixels::ShareIn(Shoot("refusal_" + after + "_gone_" + SizeName()), box,
                                                  ScreenPixels::Light);
        // The words' light ink is what the line adds to that part of the screen.
        EXPECT_GT(shown, 0.02) << "the words show at " << box;
        EXPECT_LT(gone, shown / 4.0) << "the light in the line's place came from its words";
    }

    View::DominoTileView* refused = nullptr;
};

TEST_P(RefusalLineWindowTest, ADropATapAndAKeyOnATileThatFitsNowhereShowTheMatchsReason) {
    ASSERT_FALSE(LineShown());
    const Engine::Vector2 board{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                static_cast<float>(Engine::Screen::Height()) * 0.55f};
    Drag(ScreenOf(refused->GetNode()), board, 0.3);
    ExpectTheMatchsReasonOnScreen("drop");

    Tap(refused->GetNode(), 0.3);
    ExpectTheMatchsReasonOnScreen("tap");

    auto* table = Engine::Node::Find("Canvas")->GetComponent<View::KeyboardPlayView>();
    for (int i = 0; i < 10 && table->FocusedTile() != refused; ++i) {
        Key(Engine::KeyCode::RightArrow, 0.1);
    }
    ASSERT_EQ(table->FocusedTile(), refused);
    EXPECT_FALSE(LineShown()) << "moving the focus onto the tile says nothing yet";
    Key(Engine::KeyCode::Return, 0.3);
    ExpectTheMatchsReasonOnScreen("enter");

    // The tile that fits is taken, and no line is shown for it.
    ASSERT_TRUE(PlayToBoard(HandView(3, 4), 0.3));
    EXPECT_FALSE(LineShown());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusalLineWindowTest, SupportedWindowSizes(), WindowSizeName);

}  // namespace
