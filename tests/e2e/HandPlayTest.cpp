#include <gtest/gtest.h>

#include "domino/controller/DominoController.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/MovementAssistantView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "support/GameSceneFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Owner;

// The human's hand in play: what it shows, and how it helps a player who hesitates.
class HandPlayTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        LoadScene();
        StartMatch();
    }

    static bool OnScreen(Engine::Vector2 p) {
        return p.x > 0.0f && p.y > 0.0f && p.x < static_cast<float>(Engine::Screen::Width()) &&
               p.y < static_cast<float>(Engine::Screen::Height());
    }
};

TEST_F(HandPlayTest, AnIdlePlayerIsShownATileThatCanBePlayed) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn());
    View::DominoTileView* playable = PlayableHandTile();
    ASSERT_NE(playable, nullptr) << "this deal leaves the human a tile to play";

    StepSeconds(content.Settings.AssistantSecsShow + 0.5, kFrame);
    auto* assistant = Engine::Node::Find("Canvas")->GetComponent<View::MovementAssistantView>();
    ASSERT_TRUE(assistant->HelpIsActive());
    const Engine::Node* marker = Engine::Node::Find("MoveHint");
    const Engine::Vector2 at = ScreenOf(marker);
    EXPECT_TRUE(OnScreen(at)) << at.x << ", " << at.y;
    const Engine::Vector2 tile = ScreenOf(assistant->TargetTile());
    EXPECT_NEAR(at.x, tile.x, 2.0f) << "over the hinted tile";
    EXPECT_GT(at.y, tile.y) << "above it";
    EXPECT_LT(at.y - tile.y, 0.2f * static_cast<float>(Engine::Screen::Height())) << "and close to it";
}

}  // namespace
