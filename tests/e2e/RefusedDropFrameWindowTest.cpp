// A drop that the match turns away, at every supported size with the ad banner: its line shows in the
// rows under the board, in the open-end line's place, and the board stays as it was: the camera does not
// move, no laid tile is covered, and the open-end line comes back when the message goes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/BoardBandOnScreen.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/WindowSizes.h"

namespace {

namespace View = VornTemplates::Domino::View;

// Each test lays out a fixed deal in a real window, drops a hand tile that fits neither open end
// on the board, and compares what the screen shows before, during and after the refusal. SetUp
// brings the match to the point where 6|6 and 6|3 are down and the player is to move; the body
// then relies on that position. CameraNow and EndsLine read the live nodes, so they are called
// again at each stage and their results kept for comparison. The window has to open before the
// scene loads, and the test is skipped when it cannot.
class RefusedDropFrameWindowTest : public GameSceneFixture,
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
        // The double six opens and the computer's only fit is 6|3; then 1|2 shows neither a 6 nor a 3.
        SetPosition({{6, 6}, {1, 2}, {3, 4}}, {{6, 3}, {4, 4}}, {{0, 0}, {5, 5}, {0, 1}});
        // With 6|6 and 6|3 laid, the open ends are 6 and 3. The 3|4 left in the hand still fits,
        // so the player has a legal move while 1|2 is refused.
        ASSERT_TRUE(PlayToBoard(HandView(6, 6)));
        ASSERT_TRUE(WaitForHumanTurn(10.0));
        // The test body takes its "before" figures right after this, so anything still moving from
        // the computer's move would read as a change caused by the drop.
        StepSeconds(1.5, kFrame);
    }

    // Matches a tile in either orientation, so (1, 2) also finds a model holding 2|1. Gives null
    // when no view in the player's hand matches.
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
    struct Frame {
        Engine::Vector3 at;
        float size = 0.0f;
    };
    static Frame CameraNow() {
        const Engine::Node* cam = Engine::Node::Find("Main Camera");
        return {cam->Position(), cam->GetComponent<Engine::Camera>()->OrthographicSize()};
    }
    // A missing node reads "(hidden)" and an emptied line reads "", so a test can tell the two
    // apart.
    static std::string EndsLine() {
        const Engine::Node* ends = Engine::Node::Find("OpenEnds");
        return ends != nullptr ? ends->GetComponent<Engine::Text>()->GetText() : "(hidden)";
    }
};

TEST_P(RefusedDropFrameWindowTest, TheLineTakesTheOpenEndsPlaceAndTheBoardStaysPut) {
    const Frame before = CameraNow();
    const std::string ends = EndsLine();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check. It proves the line was showing before the drop.
    ASSERT_EQ(ends.rfind("Open ends ", 0), 0u) << ends;
    const Engine::Vector2 board{static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                static_cast<float>(Engine::Screen::Height()) * 0.55f};
    Drag(ScreenOf(HandView(1, 2)->GetNode()), board, 0.6);

    const Engine::Node* message = Engine::Node::Find("PlayMessage");
    ASSERT_NE(message, nullptr) << "the refusal shows";
    const ScreenBox line = BoxOnScreen(message);
    EXPECT_TRUE(InsideWindow(line)) << line;
    const ScreenBox band = BoardBandOnScreen();
    // Screen y grows upwards, so lying under the band means the line's top is no higher than the
    // band's bottom, give or take one pixel.
    EXPECT_LE(line.top, band.bottom + 1.0f) << "the line " << line << " lies under the board's band " << band;
    for (const auto* tile : Match()->tilesCollections.MovementsDone()) {
        EXPECT_FALSE(Overlap(line, BoxOf(tile))) << tile->GetNode()->Name() << " lies under the line";
    }
    EXPECT_EQ(EndsLine(), "") << "the open-end line makes way for it";
    const Frame during = CameraNow();
    EXPECT_NEAR(during.at.y, before.at.y, 1e-4f) << "the camera stays";
    EXPECT_NEAR(during.size, before.size, 1e-4f) << "the camera stays";

    // Steps the view's own display time, counted from after the drop, so the check follows the
    // constant if it changes.
    StepSeconds(View::PlayFeedbackView::kMessageSeconds, kFrame);
    EXPECT_EQ(Engine::Node::Find("PlayMessage"), nullptr);
    EXPECT_EQ(EndsLine(), ends);
    EXPECT_NEAR(CameraNow().size, before.size, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RefusedDropFrameWindowTest, SupportedWindowSizes(), WindowSizeName);

}  // namespace
