// The band along the bottom where a release puts a lifted tile back, as a player sees it with an ad
// banner: its words above the hand, and no move previewed while the finger is in it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

// The band's words: light italic over its shade.
bool BandInk(Engine::Color c) {
    return c.r > 0.6f && c.g > 0.6f && c.b > 0.55f;
}

class ReleaseBandWindowTest : public GameSceneFixture,
                              public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!OpenWindow(GetParam().first, GetParam().second)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        UseHouseAds();
        LoadScene();
        StartMatch();
    }
    static std::string EndsText() {
        return Engine::Node::Find("PlayFeedback")
            ->FindChild("OpenEnds")
            ->GetComponent<Engine::Text>()
            ->GetText();
    }
    // The finger moves from `a` to `b` over a few frames, then rests.
    void Glide(Engine::Vector2 a, Engine::Vector2 b) {
        for (int i = 1; i <= 4; ++i) {
            Engine::EventSystem::Current().PointerMove(
                Engine::Vector2::Lerp(a, b, static_cast<float>(i) / 4.0f));
            StepFrame(kFrame);
        }
        StepSeconds(0.3, kFrame);
    }
    // The highlight of the board tile a release would join, when it is on the table at all.
    static bool PreviewShown() {
        const Engine::Node* highlight = Engine::Node::Find("PreviewTile");
        return highlight != nullptr && highlight->ActiveInHierarchy() && InsideWindow(ScreenOf(highlight));
    }
};

TEST_P(ReleaseBandWindowTest, InTheBandNothingIsPreviewedAndItsWordsShowAboveTheHand) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn(10.0));
    View::DominoTileView* tile = PlayableHandTile();
    if (tile == nullptr) {
        GTEST_SKIP() << "this deal gives the player nothing to lay on the second turn";
    }
    const float height = static_cast<float>(Engine::Screen::Height());
    Engine::EventSystem& events = Engine::EventSystem::Current();
    const Engine::Vector2 from = ScreenOf(tile->GetNode());
    events.PointerDown(from);
    StepFrame(kFrame);
    // Over the board, on the line: the move is previewed.
    const Engine::Vector2 board = ScreenOf(Match()->tilesCollections.MovementsDone().front()->GetNode());
    Glide(from, board);
    ASSERT_TRUE(PreviewShown()) << "the drag previews a place on the line";
    ASSERT_NE(EndsText().find(" > "), std::string::npos) << EndsText();

    // Down into the band.
    const Engine::Vector2 band{board.x, height * 0.1f};
    Glide(board, band);
    EXPECT_FALSE(PreviewShown()) << "no place is highlighted in the band";
    EXPECT_EQ(EndsText().find(" > "), std::string::npos) << EndsText();

    const Engine::PixelBuffer shot = Shoot("release_band");
    const ScreenBox words = BoxOnScreen(Engine::Node::Find("ReleaseBand")->FindChild("Text"));
    EXPECT_TRUE(InsideWindow(words)) << words;
    EXPECT_GT(ScreenPixels::ShareIn(shot, words, BandInk, 0), 0.01) << "the words show at " << words;
    for (const View::DominoTileView* view : Hands()->TilesUIPlayer1Views()) {
        if (view != tile) {
            EXPECT_FALSE(Overlap(words, BoxOnScreen(view->GetNode()))) << "the words lie under a hand tile";
        }
    }
    events.PointerUp(band);
    StepSeconds(1.0, kFrame);
    const auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
    EXPECT_NE(std::find(hand.begin(), hand.end(), tile->TileWorld), hand.end()) << "the tile went back";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReleaseBandWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{320, 960}, std::pair{400, 900},
                                           std::pair{320, 480}, std::pair{900, 700}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
