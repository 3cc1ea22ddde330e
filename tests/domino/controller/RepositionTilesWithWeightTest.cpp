/*
 * Checks how a line of tiles is bent when it would run off the playing area. A table gives a board
 * tile and a played tile already placed where the rules put it; the code under test then either
 * leaves the move alone or gives it a new target and facing. The target is checked twice, first as
 * the stored validation right after the call and then as the node's position once time has been
 * stepped. The limits are strict: a target exactly on one still runs on.
 */
#include "domino/controller/reposition/RepositionTilesWithWeight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::RepositionTilesWithWeight;
using Engine::Vector3;
using Model::TileFacing;

// Tiles are 1 long and 0.5 wide, so the bend anchors sit at these offsets from the board tile.
constexpr Vector3 kUpperRight{0.75f, 0.25f, 0.0f};   // GetPosUpLef, GetPosDownRight
constexpr Vector3 kBelowRight{0.25f, -0.75f, 0.0f};  // GetPosDownToRight, ReorderToDownRight
constexpr Vector3 kBelowLeft{-0.25f, -0.75f, 0.0f};  // ReorderToDownLeft

// Serves for both tiles of a case, so that a row reads as two tiles with values, place and facing.
struct Piece {
    int up, down;
    Vector3 position;  // for the played tile: the target the rules chose
    TileFacing facing;
};

// The first three fields are the input; the rest is the expected log line, target and facing after
// the call.
struct Case {
    const char* label;
    Piece boardTile;  // its open value is always 3
    Piece move;
    const char* log;  // "" when the line is not bent
    Vector3 position;
    TileFacing facing;
};

class RepositionTilesWithWeightTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Constructing the object also registers it with the service locator, so it is built anew
        // for every test, after the base fixture is ready.
        reposition = std::make_unique<RepositionTilesWithWeight>();
    }

    std::unique_ptr<RepositionTilesWithWeight> reposition;
};

// Nothing here calls Set: the lookup by interface has to find the very object the fixture created.
TEST_F(RepositionTilesWithWeightTest, RegistersItselfWhenCreated) {
    EXPECT_EQ(Model::ServiceLocator::Instance().Get<Controller::IRepositionTile>(), reposition.get());
}

// Take the first bend at the top: the target y of 4.5 is above 4, so the tile moves beside the
// board tile at (0, 3.5) and ends at (0.75, 3.75). The 3|4 faces Left and the 4|3 faces Right,
// which in both cases turns the 3 towards the board tile.
TEST_F(RepositionTilesWithWeightTest, BendsOnlyTilesPastTheLimits) {
    // Well below the height at which a bend to the right turns downwards, so the horizontal cases
    // that use it rise: b + kUpperRight is (3.25, 1.25).
    const Vector3 b{2.5f, 1.0f, 0.0f};
    const Case cases[] = {
        // Vertical lines: |y| above 4.
        {"up to y 4.0 the line runs on",
         {2, 3, {0, 3, 0}, TileFacing::Up},
         {3, 4, {0, 4, 0}, TileFacing::Down},
         "",
         {0, 4, 0},
         TileFacing::Down},
        {"past the top, up end matching",
         {2, 3, {0, 3.5f, 0}, TileFacing::Up},
         {3, 4, {0, 4.5f, 0}, TileFacing::Down},
         "Down to Left",
         Vector3{0, 3.5f, 0} + kUpperRight,
         TileFacing::Left},
        {"past the top, down end matching",
         {2, 3, {0, 3.5f, 0}, TileFacing::Up},
         {4, 3, {0, 4.5f, 0}, TileFacing::Up},
         "Down to Left",
         Vector3{0, 3.5f, 0} + kUpperRight,
         TileFacing::Right},
        {"down to y -4.0 the line runs on",
         {2, 3, {0, -3, 0}, TileFacing::Down},
         {3, 1, {0, -4, 0}, TileFacing::Up},
         "",
         {0, -4, 0},
         TileFacing::Up},
        {"past the bottom",
         {2, 3, {0, -3.5f, 0}, TileFacing::Down},
         {3, 1, {0, -4.5f, 0}, TileFacing::Up},
         "DOWN RIGHT",
         Vector3{0, -3.5f, 0} + kBelowRight,
         TileFacing::Left},
        // Horizontal lines: |x| above 3.
        {"up to x 3.0 the line runs on",
         {2, 3, {2, 1, 0}, TileFacing::Left},
         {3, 5, {3, 1, 0}, TileFacing::Right},
         "",
         {3, 1, 0},
         TileFacing::Right},
        {"past the right at y 3.9 rises",
         {2, 3, {2.5f, 3.9f, 0}, TileFacing::Left},
         {5, 3, {3.5f, 3.9f, 0}, TileFacing::Left},
         "TO Down",
         Vector3{2.5f, 3.9f, 0} + kUpperRight,
         TileFacing::Up},
        {"past the right at y 4.0 hangs down, flat on the board",
         {2, 3, {2.5f, 4.0f, 0.3f}, TileFacing::Left},
         {3, 5, {3.5f, 4.0f, 0}, TileFacing::Right},
         "TO Down : RIGHT",
         Vector3{2.5f, 4.0f, 0} + kBelowRight,
         TileFacing::Up},
        {"down to x -3.0 the line runs on",
         {2, 3, {-2, 0, 0}, TileFacing::Right},
         {3, 6, {-3, 0, 0}, TileFacing::Left},
         "",
         {-3, 0, 0},
         TileFacing::Left},
        {"past the left hangs down",
         {2, 3, {-2.5f, 0, 0}, TileFacing::Right},
         {6, 3, {-3.5f, 0, 0}, TileFacing::Right},
         "TO Down : LEFT",
         Vector3{-2.5f, 0, 0} + kBelowLeft,
         TileFacing::Down},
        // Doubles sit across the line and are never bent, nor is a tile laid against one.
        {"a double past the top",
         {2, 3, {0, 3.5f, 0}, TileFacing::Up},
         {3, 3, {0, 4.5f, 0}, TileFacing::Up},
         "",
         {0, 4.5f, 0},
         TileFacing::Up},
        {"a tile on a double past the right",
         {3, 3, b, TileFacing::Up},
         {3, 5, {3.5f, 1, 0}, TileFacing::Right},
         "",
         {3.5f, 1, 0},
         TileFacing::Right},
        // Neither end shows the board tile's open value.
        {"a vertical bend leaves such a tile alone",
         {2, 3, {0, 3.5f, 0}, TileFacing::Up},
         {4, 5, {0, 4.5f, 0}, TileFacing::Up},
         "Down to Left",
         {0, 4.5f, 0},
         TileFacing::Up},
        {"a horizontal bend moves it without turning",
         {2, 3, b, TileFacing::Left},
         {4, 5, {3.5f, 1, 0}, TileFacing::Right},
         "TO Down",
         b + kUpperRight,
         TileFacing::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DominoTileWorld* boardTile = MakeTile(c.boardTile.up, c.boardTile.down);
        PutOnBoard(boardTile, c.boardTile.position, c.boardTile.facing);
        // Set by hand because no neighbour has been laid that would cover the 2. It is the value
        // the bent tile has to turn towards.
        boardTile->Model.LastFreeValue = 3;
        DominoTileWorld* move = MakeTile(c.move.up, c.move.down);
        PutOnBoard(move, c.move.position, c.move.facing);
        // Stands in for the result of the join rules. Its position is the target that a bend
        // replaces, so it has to be in place before the call.
        move->MovementValidation = Validation(true, c.move.facing, Model::DirTileUsed::none,
                                              Model::DirTileUsed::none, c.move.position, move, boardTile);
        // The debug lines pile up over the loop, so the count taken here lets a case look at its
        // own lines alone.
        const size_t linesBefore = DebugLines().size();

        reposition->RepositionTiles(boardTile, move);

        const std::vector<std::string> lines = DebugLines();
        const std::vector<std::string> written(lines.begin() + static_cast<long>(linesBefore), lines.end());
        // An empty log text means that no line at all is expected, not one blank line.
        EXPECT_EQ(written, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
        // Facing and stored target are read before any time passes, so both must change during the
        // call itself.
        EXPECT_EQ(move->RotationHandler.Rotation, c.facing);
        const Vector3 stored = move->MovementValidation->Position;
        EXPECT_NEAR(stored.x, c.position.x, 1e-5);
        EXPECT_NEAR(stored.y, c.position.y, 1e-5);
        // Compared exactly: the case whose board tile sits at z 0.3 shows that its height is not
        // passed on to the bent tile.
        EXPECT_EQ(stored.z, 0.0f);
        // Half a second has to be enough for the tile to arrive, whether or not the line was bent.
        StepSeconds(0.5);
        const Vector3 reached = move->GetNode()->LocalPosition();
        EXPECT_NEAR(reached.x, c.position.x, 1e-5);
        EXPECT_NEAR(reached.y, c.position.y, 1e-5);
        EXPECT_NEAR(reached.z, 0.0f, 1e-5);
    }
}

}  // namespace
