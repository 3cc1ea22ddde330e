/*
 * Checks how a piece shown straight on is brought to the place where the match laid it after a
 * turn of the line. The piece starts with a position, a facing and a validation that agree on the
 * straight place; ShowBend then gets it together with the match's LaidTile, turns it at once,
 * slides it over time and writes one debug line per turn. Smaller tests cover registration in the
 * service locator and the line measurements.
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
using Model::LineBend;
using Model::TileFacing;

class RepositionTilesWithWeightTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        reposition = std::make_unique<RepositionTilesWithWeight>();
    }

    std::unique_ptr<RepositionTilesWithWeight> reposition;
};

TEST_F(RepositionTilesWithWeightTest, RegistersItselfWhenCreated) {
    EXPECT_EQ(Model::ServiceLocator::Instance().Get<Controller::IRepositionTile>(), reposition.get());
}

TEST_F(RepositionTilesWithWeightTest, MeasuresTheLineFromAPiece) {
    // LineFor is static and needs only a piece to measure. The limits it gives, 4 up or down and 3
    // sideways, are passed by the straight places in the turn cases below, such as y = 4.5 and x =
    // 3.5.
    const Model::LineSettings line = RepositionTilesWithWeight::LineFor(*MakeTile(1, 2));
    EXPECT_FLOAT_EQ(line.tileLong, kLong);
    EXPECT_FLOAT_EQ(line.tileShort, kShort);
    EXPECT_FLOAT_EQ(line.verticalLimit, 4.0f);
    EXPECT_FLOAT_EQ(line.horizontalLimit, 3.0f);
}

// The piece, laid where the rules went straight on, follows the turn the match gave it: it slides on
// to the laid place, flat on the board, and faces the new way; a debug line names the turn.
TEST_F(RepositionTilesWithWeightTest, ThePieceFollowsTheTurnTheMatchLaid) {
    struct Case {
        const char* label;
        LineBend bend;
        Vector3 straight;  // where the join put the piece (its board tile lies at a depth of 0.3)
        Vector3 laid;      // where the match laid it
        TileFacing facing;
        const char* log;
        Vector3 reached;
        TileFacing shown;
    };
    // Two cases leave the piece where it is. With no bend, even the laid facing Down is ignored
    // and nothing is logged. Where the laid x, y and facing equal what the piece already has, the
    // turn is logged but the depth stays 0.3. In the other cases the piece ends at depth 0.
    const Case cases[] = {
        {"no turn",
         LineBend::None,
         {0, 3, 0.3f},
         {0, 3, 0},
         TileFacing::Down,
         "",
         {0, 3, 0.3f},
         TileFacing::Up},
        {"to the left",
         LineBend::ToLeft,
         {0, 4.5f, 0.3f},
         {0.75f, 3.75f, 0},
         TileFacing::Left,
         "Down to Left",
         {0.75f, 3.75f, 0},
         TileFacing::Left},
        {"to the left, neither end matching",
         LineBend::ToLeft,
         {0, 4.5f, 0.3f},
         {0, 4.5f, 0},
         TileFacing::Up,
         "Down to Left",
         {0, 4.5f, 0.3f},
         TileFacing::Up},
        {"to the right",
         LineBend::ToRight,
         {0, -4.5f, 0.3f},
         {0.25f, -4.25f, 0},
         TileFacing::Right,
         "DOWN RIGHT",
         {0.25f, -4.25f, 0},
         TileFacing::Right},
        {"up",
         LineBend::ToUp,
         {3.5f, 1, 0.3f},
         {3.25f, 1.25f, 0},
         TileFacing::Down,
         "TO Down",
         {3.25f, 1.25f, 0},
         TileFacing::Down},
        {"down on the right",
         LineBend::ToDownRight,
         {3.5f, 4, 0.3f},
         {2.75f, 3.25f, 0},
         TileFacing::Up,
         "TO Down : RIGHT",
         {2.75f, 3.25f, 0},
         TileFacing::Up},
        {"down on the left",
         LineBend::ToDownLeft,
         {-3.5f, 0, 0.3f},
         {-2.75f, -0.75f, 0},
         TileFacing::Down,
         "TO Down : LEFT",
         {-2.75f, -0.75f, 0},
         TileFacing::Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DominoTileWorld* move = MakeTile(3, 4);
        PutOnBoard(move, c.straight, TileFacing::Up);
        // The validation starts with the straight place, so the last check in the loop can tell
        // whether ShowBend moved its Position along with the piece.
        move->MovementValidation = Validation(true, TileFacing::Up, Model::DirTileUsed::none,
                                              Model::DirTileUsed::none, c.straight, move, move);
        // A laid tile carries only x and y; the depth the piece ends at is up to ShowBend.
        Model::LaidTile laid;
        laid.pips = {3, 4};
        laid.x = c.laid.x;
        laid.y = c.laid.y;
        laid.facing = c.facing;
        laid.bend = c.bend;
        // Debug lines pile up over the cases, so the count taken here marks where this case's own
        // output begins.
        const size_t linesBefore = DebugLines().size();

        RepositionTilesWithWeight::ShowBend(move, laid);

        const std::vector<std::string> lines = DebugLines();
        const std::vector<std::string> written(lines.begin() + static_cast<long>(linesBefore), lines.end());
        EXPECT_EQ(written, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{});
        // Read before any time passes: the facing changes within the call, while the position
        // needs the half second stepped next to finish its slide.
        EXPECT_EQ(move->RotationHandler.Rotation, c.shown);
        StepSeconds(0.5);
        const Vector3 reached = move->GetNode()->LocalPosition();
        EXPECT_NEAR(reached.x, c.reached.x, 1e-5);
        EXPECT_NEAR(reached.y, c.reached.y, 1e-5);
        EXPECT_NEAR(reached.z, c.reached.z, 1e-5);
        EXPECT_NEAR(move->MovementValidation->Position.x, c.reached.x, 1e-5)
            << "the camera frames the laid place";
    }
}

}  // namespace
