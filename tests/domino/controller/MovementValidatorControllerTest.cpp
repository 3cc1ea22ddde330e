/*
 * Checks the rules that decide whether a tile may join a board tile, and if so where it lands,
 * which way it faces and which side of each tile is used up. Used sides and the spinner mark come
 * from the match's line of laid tiles, so a test sets these up first and then asks the validator.
 * A table of rows covers the accepted joins one by one; the remaining tests cover the order in
 * which sides are tried, used sides, rejections and doubles.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "domino/controller/MovementValidatorController.h"
#include "domino/model/match/DirTileUsed.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"
#include "support/JoinRuleRows.h"

namespace {

using VornTemplates::Domino::Controller::MovementValidatorController;
using VornTemplates::Domino::Model::DirTileUsed;
using VornTemplates::Domino::Model::TileFacing;

// Anchors as offsets from the board tile, with L = 1 and S = 0.5.
using JoinRuleRows::kFlip;  // L - S/2
// The flip anchors lie at 1 - 0.25 = 0.75, the centre distance when the end of one tile touches
// the long side of another. The plain up and down anchors use the full length of 1, for tiles
// lying end to end.
const Engine::Vector3 kRightFlip{kFlip, 0.0f, 0.0f};
const Engine::Vector3 kLeftFlip{-kFlip, 0.0f, 0.0f};
const Engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const Engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
const Engine::Vector3 kUpForEqual{0.0f, kFlip, 0.0f};

// The board tile sits away from the origin so that every anchor is seen to be relative.
const Engine::Vector3 kBoardAt{2.0f, -1.0f, 0.0f};

using JoinRuleRows::Row;
using D = DirTileUsed;
using F = TileFacing;

// The debug line a row writes: spinner cases in blue, the one crosswise-double case with its facing and
// value in red, the rest nothing.
std::optional<std::string> ExpectedDebugLine(const Row& row) {
    const std::string label = row.label;
    // Tested before the label, so a spinner row gets the blue line whatever its label is.
    if (row.spinner) {
        return "<color=blue>" + label + "</color>\n";
    }
    // The label holds a non-ASCII letter and is compared byte for byte, so this file and the row
    // table must be saved in the same encoding.
    if (label == "[InteractEqual LÑK] -> Board T :") {
        // Facing and value are written out as Left and 3, which fits a row with exactly those.
        // Another row with this label but a different facing or value would need its text built
        // from the row.
        return "<color=red>" + label + "Left    |||   -> Match   :3</color>\n";
    }
    return std::nullopt;
}

// Adds board tiles in a chosen state to the shared board, and one check for what a refusal looks
// like.
class MovementValidatorTest : public BoardFixture {
protected:
    // A board tile as the row describes it, on the match's line and on the board. Only the double the
    // match marks as the spinner (the one that opened the game) is one.
    DominoTileWorld* MakeBoardTile(int up, int down, TileFacing facing, const std::vector<DirTileUsed>& used,
                                   bool spinner) {
        DominoTileWorld* tile = MakeTile(up, down);
        matchBoard.PutOnLine(tile, facing, used, spinner);
        PutOnBoard(tile, kBoardAt, facing);
        return tile;
    }

    // A refusal carries nothing over from the attempt: both tile pointers are null and the
    // position is zero. Up is also a valid facing, so callers have to look at IsValidated before
    // reading the rest.
    static void ExpectRejected(const Validation& result) {
        EXPECT_FALSE(result.IsValidated);
        EXPECT_EQ(result.Direction, TileFacing::Up);
        EXPECT_EQ(result.BoardTileUsed, DirTileUsed::none);
        EXPECT_EQ(result.InteractTileUsed, DirTileUsed::none);
        EXPECT_EQ(result.Position, Engine::Vector3{});
        EXPECT_EQ(result.TileInteraction, nullptr);
        EXPECT_EQ(result.TileOnBoard, nullptr);
    }
};

// Runs the same body once per row of the join table, with the board helpers of the base class at
// hand.
class RuleRowTest : public MovementValidatorTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RuleRowTest, JoinsAtTheAnchorWithTheFacingAndSidesOfTheRow) {
    const Row& row = GetParam();
    // Debug has to be switched on before the validation, because the line compared at the end is
    // written while the tiles are being matched.
    MovementValidatorController::Init(true, &referee);
    DominoTileWorld* boardTile =
        MakeBoardTile(row.boardUp, row.boardDown, row.boardFacing, row.alreadyUsed, row.spinner);
    DominoTileWorld* played = MakeTile(row.up, row.down);

    const Validation result = MovementValidatorController::GetValidatedPosition(played, boardTile);

    ASSERT_TRUE(result.IsValidated);
    // Rows give the anchor relative to the board tile: an offset of (0.75, 0) is expected at
    // (2.75, -1).
    const Engine::Vector3 target = kBoardAt + Engine::Vector3{row.anchor.x, row.anchor.y, 0.0f};
    EXPECT_FLOAT_EQ(result.Position.x, target.x);
    EXPECT_FLOAT_EQ(result.Position.y, target.y);
    EXPECT_FLOAT_EQ(result.Position.z, target.z);
    EXPECT_EQ(result.Direction, row.facing);
    EXPECT_EQ(result.BoardTileUsed, row.boardUsed);
    EXPECT_EQ(result.InteractTileUsed, row.interactUsed);
    EXPECT_EQ(result.TileInteraction, played);
    EXPECT_EQ(result.TileOnBoard, boardTile);

    const std::optional<std::string> line = ExpectedDebugLine(row);
    if (line.has_value()) {
        // Comparing the whole list also catches a second line, for example from another rule that
        // was tried and logged on the way.
        EXPECT_EQ(DebugLines(), std::vector<std::string>{*line});
    } else {
        EXPECT_TRUE(DebugLines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothRuleTables, RuleRowTest, ::testing::ValuesIn(JoinRuleRows::Rows()));

// Uses a spinner join because those are the ones that write a line when debug is on. The test
// makes no Init call of its own, so it relies on debug being off once the fixture is set up.
TEST_F(MovementValidatorTest, DebugOffWritesNothing) {
    DominoTileWorld* spinner = MakeBoardTile(4, 4, TileFacing::Up, {}, true);
    ASSERT_TRUE(MovementValidatorController::GetValidatedPosition(MakeTile(4, 2), spinner).IsValidated);
    EXPECT_TRUE(DebugLines().empty());
}

// The played tile fits both ends, so the board side in the result reveals which one was tried
// first.
TEST_F(MovementValidatorTest, ARightFacingTileIsTriedDownSideFirstTheOthersUpSideFirst) {
    struct Case {
        TileFacing facing;
        DirTileUsed boardSide;
    };
    for (const Case c :
         {Case{TileFacing::Down, DirTileUsed::upUsed}, Case{TileFacing::Up, DirTileUsed::upUsed},
          Case{TileFacing::Left, DirTileUsed::upUsed}, Case{TileFacing::Right, DirTileUsed::downUsed}}) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        DominoTileWorld* boardTile = MakeBoardTile(5, 3, c.facing, {}, false);
        // (3|5) matches both ends of (5|3).
        EXPECT_EQ(MovementValidatorController::GetValidatedPosition(MakeTile(3, 5), boardTile).BoardTileUsed,
                  c.boardSide);
    }
}

// (3|5) would take the up side of (5|3) first, but that side is used, so its 3 joins the down side
// instead.
TEST_F(MovementValidatorTest, AUsedSideIsSkippedEvenWhenItsValueMatches) {
    DominoTileWorld* boardTile = MakeBoardTile(5, 3, TileFacing::Down, {DirTileUsed::upUsed}, false);
    DominoTileWorld* played = MakeTile(3, 5);
    const Validation result = MovementValidatorController::GetValidatedPosition(played, boardTile);
    EXPECT_TRUE(result.IsValidated);
    EXPECT_EQ(result.BoardTileUsed, DirTileUsed::downUsed);  // case K on the other side

    // The side is taken in the match's record and the same two tiles are asked again, so the
    // validator must read the used sides afresh on each call.
    matchBoard.TakeSide(boardTile, DirTileUsed::downUsed);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(played, boardTile));
    // Only the up end matches: with it taken there is nothing left.
    DominoTileWorld* onlyUp = MakeBoardTile(5, 3, TileFacing::Down, {DirTileUsed::upUsed}, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(5, 1), onlyUp));
}

// Covers values that match nowhere, and a missing played tile, which must give the same refusal
// and not a crash.
TEST_F(MovementValidatorTest, NoMatchGivesTheRejectedResult) {
    DominoTileWorld* boardTile = MakeBoardTile(5, 3, TileFacing::Up, {}, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(1, 2), boardTile));
    ExpectRejected(MovementValidatorController::GetValidatedPosition(nullptr, boardTile));
}

TEST_F(MovementValidatorTest, TheSpinnerTakesFourTilesRightLeftUpDownAndRejectsAFifth) {
    DominoTileWorld* spinner = MakeTile(4, 4);
    LayFirst(spinner);
    // No board offset is added, as LayFirst puts the spinner at the origin. It stands upright:
    // right and left are 0.25 + 0.5 = 0.75 away, up and down 0.5 + 0.5 = 1.
    const Engine::Vector3 expected[] = {kRightFlip, kLeftFlip, kUp, kDown};
    const int others[] = {0, 1, 2, 3};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Lay also plays the tile, so each round uses up one side and the next has to move on. The
        // other values, 0 to 3, leave the 4 as the one matching end.
        const Validation laid = Lay(MakeTile(4, others[k]), spinner);
        ASSERT_TRUE(laid.IsValidated);
        EXPECT_EQ(laid.Position, expected[k]);
    }
    EXPECT_TRUE(matchBoard.LaidOf(spinner)->uses.AllUsed());
    // (4|5) has a fitting 4, so the refusal comes from the used sides and not from the values.
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(4, 5), spinner));
}

TEST_F(MovementValidatorTest, ADoubleThatIsNotTheSpinnerFollowsTheRulesOfItsFacing) {
    // With up and down taken, only the spinner still has sides to offer.
    const std::vector<DirTileUsed> upAndDown{DirTileUsed::upUsed, DirTileUsed::downUsed};

    // Values, facing and used sides are the same for all three doubles here. The spinner mark
    // alone decides whether right and left are still open.
    DominoTileWorld* spinner = MakeBoardTile(4, 4, TileFacing::Up, upAndDown, true);
    EXPECT_TRUE(MovementValidatorController::GetValidatedPosition(MakeTile(4, 1), spinner).IsValidated);

    // A double the match did not make the spinner (one laid later in the game).
    DominoTileWorld* later = MakeBoardTile(4, 4, TileFacing::Up, upAndDown, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(4, 1), later));

    // A double that opened a game without a spinner.
    matchBoard.Clear();
    DominoTileWorld* plain = MakeBoardTile(4, 4, TileFacing::Up, upAndDown, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(4, 1), plain));
}

TEST_F(MovementValidatorTest, ARightFacingDoubleWithItsDownSideUsedTakesNoPlainTile) {
    DominoTileWorld* crosswise =
        MakeBoardTile(3, 3, TileFacing::Right, {DirTileUsed::downUsed, DirTileUsed::leftUsed}, false);
    // Both orders of each pair are tried, so the refusal cannot depend on which end of the played
    // tile carries the 3.
    for (const auto& [up, down] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{3, 6}, std::pair{6, 3}}) {
        ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(up, down), crosswise));
    }
}

TEST_F(MovementValidatorTest, ADoubleJoinedToAVerticalTileLiesCrosswiseMarkedOnTheSideItTouches) {
    for (TileFacing facing : {TileFacing::Up, TileFacing::Down}) {
        DominoTileWorld* boardTile = MakeBoardTile(5, 3, facing, {}, false);
        // The double is chosen to match the end pointing up: 5 when (5|3) faces Up, 3 when it is
        // turned over. Both land at 0.5 + 0.25 = 0.75 above, half the upright tile plus half the
        // width of the crosswise one.
        const Validation above = MovementValidatorController::GetValidatedPosition(
            MakeTile(facing == TileFacing::Up ? 5 : 3, facing == TileFacing::Up ? 5 : 3), boardTile);
        EXPECT_EQ(above.Direction, TileFacing::Right);
        EXPECT_EQ(above.InteractTileUsed, DirTileUsed::rightUsed);
        EXPECT_EQ(above.Position, kBoardAt + kUpForEqual);
    }
}

}  // namespace
