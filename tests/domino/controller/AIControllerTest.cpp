#include "domino/controller/AIController.h"

#include <gtest/gtest.h>

#include <vector>

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingDominoController.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::AIController;
using Model::Owner;

// The board 1|4 then 6|4 on its 4 leaves 1 and 6 as the open values: a total of 7, with a 1 and a 6 to
// play on.
class AIControllerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        collections.SetupServiceProvider();
        match.currentTurn = Owner::Player2;
        match.board = &matchBoard;
        Model::ServiceLocator::Instance().Set<Controller::IDominoController>(&match);
        opponent = Engine::Node::Create("Opponent")->AddComponent<AIController>();
    }

    void LayBoard() {
        ClearBoard();
        first = MakeTile(1, 4);
        LayFirst(first);
        ASSERT_TRUE(Lay(MakeTile(6, 4), first).IsValidated);
    }

    RecordingDominoController match;
    AIController* opponent = nullptr;
    DominoTileWorld* first = nullptr;
};

TEST_F(AIControllerTest, TheComputerPrefersATileThatMakesTheTotalAMultipleOfFive) {
    struct Case {
        const char* name;
        int otherUp, otherDown;
        bool expectOther;
    };
    // 7 + 3 = 10 picks 1|3 though 1|6 comes first and fits first; with 0|1 instead, nothing is
    // preferred and the first board tile takes the first hand tile that fits it, 1|6.
    const Case cases[] = {
        {"preferred", 1, 3, true},
        {"fallback", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayBoard();
        DominoTileWorld* plain = MakeTile(1, 6);
        DominoTileWorld* other = MakeTile(c.otherUp, c.otherDown);
        collections.GetPlayerDeck(Owner::Player2) = {plain, other};
        matchBoard.GiveToPlayer2({plain, other});
        ASSERT_EQ(collections.GetOpenTiles().size(), 2u);
        const int movesBefore = match.movementsAdded;

        opponent->MakeMove();

        DominoTileWorld* laid = c.expectOther ? other : plain;
        DominoTileWorld* kept = c.expectOther ? plain : other;
        EXPECT_EQ(match.movementsAdded, movesBefore + 1);
        EXPECT_EQ(match.tilesRemoved, movesBefore + 1);
        EXPECT_EQ(laid->Model.Place, Model::TilePlace::Board);
        ASSERT_TRUE(laid->MovementValidation.has_value());
        EXPECT_EQ(laid->MovementValidation->TileOnBoard, first);
        EXPECT_FALSE(kept->MovementValidation.has_value());
    }
}

}  // namespace
