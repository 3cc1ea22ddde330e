#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "domino/controller/MovementValidatorController.h"
#include "domino/model/match/DirTileUsed.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"

namespace {

using VornTemplates::Domino::Controller::MovementValidatorController;
using VornTemplates::Domino::Model::DirTileUsed;
using VornTemplates::Domino::Model::TileFacing;

// Anchors as offsets from the board tile, with L = 1 and S = 0.5.
constexpr float kFlip = 0.75f;  // L - S/2
const Engine::Vector3 kRight{1.0f, 0.0f, 0.0f};
const Engine::Vector3 kRightFlip{kFlip, 0.0f, 0.0f};
const Engine::Vector3 kLeft{-1.0f, 0.0f, 0.0f};
const Engine::Vector3 kLeftFlip{-kFlip, 0.0f, 0.0f};
const Engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
const Engine::Vector3 kDown{0.0f, -1.0f, 0.0f};
const Engine::Vector3 kUpForEqual{0.0f, kFlip, 0.0f};
const Engine::Vector3 kDownForEqual{0.0f, -kFlip, 0.0f};

// The board tile sits away from the origin so that every anchor is seen to be relative.
const Engine::Vector3 kBoardAt{2.0f, -1.0f, 0.0f};

struct Row {
    const char* label;
    bool spinner;  // the board tile is the first tile of the game and a double
    int boardUp, boardDown;
    TileFacing boardFacing;
    std::vector<DirTileUsed> alreadyUsed;
    int up, down;  // the played tile
    Engine::Vector3 anchor;
    TileFacing facing;
    DirTileUsed boardUsed;
    DirTileUsed interactUsed;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.label;
}

using D = DirTileUsed;
using F = TileFacing;

const Row kRows[] = {
    // The spinner: up, down, right, left; the played tile's up end tried first.
    {"[A-Equal]:", true, 4, 4, F::Up, {}, 4, 2, kRightFlip, F::Left, D::upUsed, D::upUsed},
    {"[B-Equal]:", true, 4, 4, F::Up, {}, 2, 4, kRightFlip, F::Right, D::upUsed, D::downUsed},
    {"[C-Equal - Double ]:",
     true,
     4,
     4,
     F::Up,
     {D::upUsed},
     4,
     2,
     kLeftFlip,
     F::Right,
     D::downUsed,
     D::upUsed},
    {"[D-Equal]:", true, 4, 4, F::Up, {D::upUsed}, 2, 4, kLeftFlip, F::Left, D::downUsed, D::downUsed},
    {"[E-Equal]:", true, 4, 4, F::Up, {D::upUsed, D::downUsed}, 4, 2, kUp, F::Down, D::rightUsed, D::upUsed},
    {"[F-Equal]:", true, 4, 4, F::Up, {D::upUsed, D::downUsed}, 2, 4, kUp, F::Up, D::rightUsed, D::downUsed},
    {"[G-Equal]:",
     true,
     4,
     4,
     F::Up,
     {D::upUsed, D::downUsed, D::rightUsed},
     4,
     2,
     kDown,
     F::Up,
     D::leftUsed,
     D::upUsed},
    {"[H-Equal]:",
     true,
     4,
     4,
     F::Up,
     {D::upUsed, D::downUsed, D::rightUsed},
     2,
     4,
     kDown,
     F::Down,
     D::leftUsed,
     D::downUsed},

    // Facing Down: up side (5) then down side (3).
    {"[J] -> Board T :", false, 5, 3, F::Down, {}, 5, 1, kDown, F::Up, D::upUsed, D::upUsed},
    {"[I] -> Board T :", false, 5, 3, F::Down, {}, 1, 5, kDown, F::Down, D::upUsed, D::downUsed},
    {"[InteractEqual A] -> Board T :",
     false,
     5,
     3,
     F::Down,
     {},
     5,
     5,
     kDownForEqual,
     F::Right,
     D::upUsed,
     D::leftUsed},
    {"[K] -> Board T :", false, 5, 3, F::Down, {}, 3, 1, kUp, F::Down, D::downUsed, D::upUsed},
    {"[L] -> Board T :", false, 5, 3, F::Down, {}, 1, 3, kUp, F::Up, D::downUsed, D::downUsed},
    {"[InteractEqual B] -> Board T :",
     false,
     5,
     3,
     F::Down,
     {},
     3,
     3,
     kUpForEqual,
     F::Right,
     D::downUsed,
     D::rightUsed},

    // Facing Up: the played tile's down end tried first; a double board tile lies crosswise.
    {"[M - Normal] -> Board T :", false, 5, 3, F::Up, {}, 1, 5, kUp, F::Up, D::upUsed, D::downUsed},
    {"[M - Double] -> Board T :", false, 5, 5, F::Up, {}, 1, 5, kRightFlip, F::Right, D::upUsed, D::downUsed},
    {"[N] -> Board T : (plain board tile)", false, 5, 3, F::Up, {}, 5, 1, kUp, F::Down, D::upUsed, D::upUsed},
    {"[N] -> Board T : (double board tile)",
     false,
     5,
     5,
     F::Up,
     {},
     5,
     1,
     kRightFlip,
     F::Left,
     D::upUsed,
     D::upUsed},
    {"[InteractEqual C] -> Board T : (plain board tile)",
     false,
     5,
     3,
     F::Up,
     {},
     5,
     5,
     kUpForEqual,
     F::Right,
     D::upUsed,
     D::rightUsed},
    {"[InteractEqual C] -> Board T : (double board tile)",
     false,
     5,
     5,
     F::Up,
     {},
     5,
     5,
     kUpForEqual,
     F::Right,
     D::upUsed,
     D::rightUsed},
    {"[O] -> Board T : (plain board tile)",
     false,
     5,
     3,
     F::Up,
     {},
     1,
     3,
     kDown,
     F::Down,
     D::downUsed,
     D::downUsed},
    {"[O] -> Board T : (double board tile)",
     false,
     5,
     5,
     F::Up,
     {D::upUsed},
     1,
     5,
     kLeftFlip,
     F::Left,
     D::downUsed,
     D::downUsed},
    {"[P] -> Board T : (plain board tile)",
     false,
     5,
     3,
     F::Up,
     {},
     3,
     1,
     kDown,
     F::Up,
     D::downUsed,
     D::upUsed},
    {"[P] -> Board T : (double board tile)",
     false,
     5,
     5,
     F::Up,
     {D::upUsed},
     5,
     1,
     kLeftFlip,
     F::Right,
     D::downUsed,
     D::upUsed},
    {"[InteractEqual D] -> Board T :",
     false,
     5,
     3,
     F::Up,
     {},
     3,
     3,
     kDownForEqual,
     F::Right,
     D::downUsed,
     D::leftUsed},

    // Facing Left: up side to the left, down side to the right.
    {"[F] -> Board T :", false, 5, 3, F::Left, {}, 5, 1, kLeft, F::Right, D::upUsed, D::upUsed},
    {"[E] -> Board T :", false, 5, 3, F::Left, {}, 1, 5, kLeft, F::Left, D::upUsed, D::downUsed},
    {"[InteractEqual X] -> Board T :",
     false,
     5,
     3,
     F::Left,
     {},
     5,
     5,
     kLeftFlip,
     F::Up,
     D::upUsed,
     D::upUsed},
    {"[H] -> Board T :", false, 5, 3, F::Left, {}, 3, 1, kRight, F::Left, D::downUsed, D::upUsed},
    {"[G] -> Board T :", false, 5, 3, F::Left, {}, 1, 3, kRight, F::Right, D::downUsed, D::downUsed},
    {"[InteractEqual LÑK] -> Board T :",
     false,
     5,
     3,
     F::Left,
     {},
     3,
     3,
     kRightFlip,
     F::Up,
     D::downUsed,
     D::downUsed},

    // Facing Right: down side first. A crosswise double on the board carries the flag of the side it
    // was reached from.
    {"[A] -> Board T : (plain board tile)",
     false,
     5,
     3,
     F::Right,
     {},
     3,
     1,
     kLeft,
     F::Right,
     D::downUsed,
     D::upUsed},
    {"[A] -> Board T : (double reached from below)",
     false,
     3,
     3,
     F::Right,
     {D::rightUsed},
     3,
     1,
     kUpForEqual,
     F::Down,
     D::downUsed,
     D::upUsed},
    {"[A] -> Board T : (double reached from above)",
     false,
     3,
     3,
     F::Right,
     {D::leftUsed},
     3,
     1,
     kDownForEqual,
     F::Up,
     D::downUsed,
     D::upUsed},
    {"[B] -> Board T : (plain board tile)",
     false,
     5,
     3,
     F::Right,
     {},
     1,
     3,
     kLeft,
     F::Left,
     D::downUsed,
     D::downUsed},
    {"[B] -> Board T : (double reached from below)",
     false,
     3,
     3,
     F::Right,
     {D::rightUsed},
     1,
     3,
     kUpForEqual,
     F::Up,
     D::downUsed,
     D::downUsed},
    {"[B] -> Board T : (double reached from above)",
     false,
     3,
     3,
     F::Right,
     {D::leftUsed},
     1,
     3,
     kDownForEqual,
     F::Down,
     D::downUsed,
     D::downUsed},
    {"[InteractEqual 5345435] -> Board T :",
     false,
     5,
     3,
     F::Right,
     {},
     3,
     3,
     kLeftFlip,
     F::Up,
     D::downUsed,
     D::upUsed},
    {"[InteractEqual ASD] -> Board T :",
     false,
     5,
     3,
     F::Right,
     {},
     5,
     5,
     kRightFlip,
     F::Up,
     D::upUsed,
     D::downUsed},
    {"[D] -> Board T :", false, 5, 3, F::Right, {}, 5, 1, kRight, F::Left, D::upUsed, D::upUsed},
    {"[C] -> Board T :", false, 5, 3, F::Right, {}, 1, 5, kRight, F::Right, D::upUsed, D::downUsed},
};

// The debug line a row writes: spinner cases in blue, the one crosswise-double case with its facing and
// value in red, the rest nothing.
std::optional<std::string> ExpectedDebugLine(const Row& row) {
    const std::string label = row.label;
    if (row.spinner) {
        return "<color=blue>" + label + "</color>\n";
    }
    if (label == "[InteractEqual LÑK] -> Board T :") {
        return "<color=red>" + label + "Left    |||   -> Match   :3</color>\n";
    }
    return std::nullopt;
}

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

class RuleRowTest : public MovementValidatorTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RuleRowTest, JoinsAtTheAnchorWithTheFacingAndSidesOfTheRow) {
    const Row& row = GetParam();
    MovementValidatorController::Init(true, &referee);
    DominoTileWorld* boardTile =
        MakeBoardTile(row.boardUp, row.boardDown, row.boardFacing, row.alreadyUsed, row.spinner);
    DominoTileWorld* played = MakeTile(row.up, row.down);

    const Validation result = MovementValidatorController::GetValidatedPosition(played, boardTile);

    ASSERT_TRUE(result.IsValidated);
    const Engine::Vector3 target = kBoardAt + row.anchor;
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
        EXPECT_EQ(DebugLines(), std::vector<std::string>{*line});
    } else {
        EXPECT_TRUE(DebugLines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothRuleTables, RuleRowTest, ::testing::ValuesIn(kRows));

TEST_F(MovementValidatorTest, DebugOffWritesNothing) {
    DominoTileWorld* spinner = MakeBoardTile(4, 4, TileFacing::Up, {}, true);
    ASSERT_TRUE(MovementValidatorController::GetValidatedPosition(MakeTile(4, 2), spinner).IsValidated);
    EXPECT_TRUE(DebugLines().empty());
}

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

TEST_F(MovementValidatorTest, AUsedSideIsSkippedEvenWhenItsValueMatches) {
    DominoTileWorld* boardTile = MakeBoardTile(5, 3, TileFacing::Down, {DirTileUsed::upUsed}, false);
    DominoTileWorld* played = MakeTile(3, 5);
    const Validation result = MovementValidatorController::GetValidatedPosition(played, boardTile);
    EXPECT_TRUE(result.IsValidated);
    EXPECT_EQ(result.BoardTileUsed, DirTileUsed::downUsed);  // case K on the other side

    matchBoard.TakeSide(boardTile, DirTileUsed::downUsed);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(played, boardTile));
    // Only the up end matches: with it taken there is nothing left.
    DominoTileWorld* onlyUp = MakeBoardTile(5, 3, TileFacing::Down, {DirTileUsed::upUsed}, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(5, 1), onlyUp));
}

TEST_F(MovementValidatorTest, NoMatchGivesTheRejectedResult) {
    DominoTileWorld* boardTile = MakeBoardTile(5, 3, TileFacing::Up, {}, false);
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(1, 2), boardTile));
    ExpectRejected(MovementValidatorController::GetValidatedPosition(nullptr, boardTile));
}

TEST_F(MovementValidatorTest, TheSpinnerTakesFourTilesRightLeftUpDownAndRejectsAFifth) {
    DominoTileWorld* spinner = MakeTile(4, 4);
    LayFirst(spinner);
    const Engine::Vector3 expected[] = {kRightFlip, kLeftFlip, kUp, kDown};
    const int others[] = {0, 1, 2, 3};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Validation laid = Lay(MakeTile(4, others[k]), spinner);
        ASSERT_TRUE(laid.IsValidated);
        EXPECT_EQ(laid.Position, expected[k]);
    }
    EXPECT_TRUE(matchBoard.LaidOf(spinner)->uses.AllUsed());
    ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(4, 5), spinner));
}

TEST_F(MovementValidatorTest, ADoubleThatIsNotTheSpinnerFollowsTheRulesOfItsFacing) {
    // With up and down taken, only the spinner still has sides to offer.
    const std::vector<DirTileUsed> upAndDown{DirTileUsed::upUsed, DirTileUsed::downUsed};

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
    for (const auto& [up, down] : {std::pair{3, 1}, std::pair{1, 3}, std::pair{3, 6}, std::pair{6, 3}}) {
        ExpectRejected(MovementValidatorController::GetValidatedPosition(MakeTile(up, down), crosswise));
    }
}

TEST_F(MovementValidatorTest, ADoubleJoinedToAVerticalTileLiesCrosswiseMarkedOnTheSideItTouches) {
    for (TileFacing facing : {TileFacing::Up, TileFacing::Down}) {
        DominoTileWorld* boardTile = MakeBoardTile(5, 3, facing, {}, false);
        const Validation above = MovementValidatorController::GetValidatedPosition(
            MakeTile(facing == TileFacing::Up ? 5 : 3, facing == TileFacing::Up ? 5 : 3), boardTile);
        EXPECT_EQ(above.Direction, TileFacing::Right);
        EXPECT_EQ(above.InteractTileUsed, DirTileUsed::rightUsed);
        EXPECT_EQ(above.Position, kBoardAt + kUpForEqual);
    }
}

}  // namespace
