#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "domino/controller/AIController.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/ScoreController.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"

namespace {

using namespace VornTemplates::Domino;

// What the board shows is what is counted: after every join each open tile offers the pips of the
// end no neighbour covers, the opening tile included, whichever order its values have, and whether
// the human's drag or the computer laid the tile (they mark the sides in a different order).
class OpenEndsTest : public BoardFixture {
protected:
    enum class Mover { Human, Computer };

    void SetUp() override {
        BoardFixture::SetUp();
        collections.SetupServiceProvider();
        computer = Engine::Node::Create("Opponent")->AddComponent<Controller::AIController>();
    }

    // Validates and lays `tile` on `boardTile` the way `mover` does it.
    bool Join(Mover mover, DominoTileWorld* tile, DominoTileWorld* boardTile) {
        if (mover == Mover::Human) {
            return Lay(tile, boardTile).IsValidated;
        }
        const Validation validation =
            Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile);
        if (!validation.IsValidated) {
            return false;
        }
        tile->MovementValidation = validation;
        PutOnBoard(tile, validation.Position, validation.Direction);
        computer->SetUses(validation, tile);
        return true;
    }

    std::vector<int> OpenValues() {
        std::vector<int> values;
        for (const DominoTileWorld* tile : collections.GetOpenTiles()) {
            values.push_back(tile->Model.LastFreeValue);
        }
        std::sort(values.begin(), values.end());
        return values;
    }

    Controller::AIController* computer = nullptr;
    Controller::ScoreController score;
};

TEST_F(OpenEndsTest, EveryOpenTileCountsThePipsOfItsFreeEnd) {
    struct Step {
        int up, down;
        int onto;  // index of the board tile joined, in laying order
    };
    struct Case {
        const char* label;
        int openUp, openDown;
        std::vector<Step> joins;
        std::vector<int> shown;  // the free ends on screen, ascending
    };
    const Case cases[] = {
        {"1|4 on the opening's down end", 3, 4, {{1, 4, 0}}, {1, 3}},
        {"the same with the opening's values swapped", 4, 3, {{1, 4, 0}}, {1, 3}},
        {"4|1 turned to meet the 4", 3, 4, {{4, 1, 0}}, {1, 3}},
        {"on the opening's up end", 3, 4, {{3, 2, 0}}, {2, 4}},
        {"both ends of the opening covered", 3, 4, {{1, 4, 0}, {3, 5, 0}}, {1, 5}},
        {"a double across the opening's end", 3, 4, {{4, 4, 0}}, {3, 4}},
        {"3|5 onto a 5|3 whose 5 is free", 6, 3, {{5, 3, 0}, {3, 5, 1}}, {3, 6}},
        {"5|3 onto a 3|5 whose 5 is free", 6, 3, {{3, 5, 0}, {5, 3, 1}}, {3, 6}},
        {"a line grown at both ends", 2, 5, {{5, 1, 0}, {2, 6, 0}, {1, 1, 1}, {6, 0, 2}}, {0, 1}},
    };
    for (const Mover mover : {Mover::Human, Mover::Computer}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (mover == Mover::Human ? "human: " : "computer: ") << c.label);
            collections.MovementsDone().clear();
            Tiles laid{MakeTile(c.openUp, c.openDown)};
            LayFirst(laid.front());
            for (const Step& join : c.joins) {
                DominoTileWorld* tile = MakeTile(join.up, join.down);
                ASSERT_TRUE(Join(mover, tile, laid.at(static_cast<std::size_t>(join.onto))));
                laid.push_back(tile);
            }
            EXPECT_EQ(OpenValues(), c.shown);
            int shownTotal = 0;
            for (const int pips : c.shown) {
                shownTotal += pips;
            }
            EXPECT_EQ(score.GetOpenBoardTilesSum(), shownTotal);
        }
    }
}

// The report that players called "the game miscounts": 3|4 opened, 1|4 laid on the 4. The board shows
// a 3 and a 1, so the move scores nothing; counting the covered 4 made it 5.
TEST_F(OpenEndsTest, ACoveredEndOfTheOpeningTileScoresNothing) {
    DominoTileWorld* opening = MakeTile(3, 4);
    LayFirst(opening);
    ASSERT_TRUE(Join(Mover::Human, MakeTile(1, 4), opening));
    EXPECT_EQ(score.GetOpenBoardTilesSum(), 4);
    score.CheckIfAddPointWithMovement(Model::Owner::Player1);
    EXPECT_EQ(score.Points(Model::Owner::Player1), 0);
}

}  // namespace
