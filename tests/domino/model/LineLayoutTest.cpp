/*
 * Checks the geometry that lays a domino line on a bounded table: where a joining tile goes, when
 * the line turns at an edge, and how it avoids tiles already laid. The first three tests build
 * LaidTile values by hand and pass them straight to LineLayout, which writes position, facing and
 * bend into the moving tile; that tile is then compared with a table of expected results. Input
 * order matters: the moving tile must already stand where its join put it, since the turn is
 * decided from that place. The last test plays seeded random games through Match instead and
 * checks each new tile for overlap.
 */
#include "domino/model/match/LineLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "domino/model/match/Match.h"
#include "domino/model/match/SeededRandom.h"
#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// Tiles 1 long and 0.5 wide, so the turn's corners sit at these offsets from the board tile.
constexpr BoardPoint kUpperRight{0.75f, 0.25f};
// The offsets pair (L + S)/2 = 0.75 with (L - S)/2 = 0.25, so a turned tile touches the board tile
// without overlapping it. For an upright tile at the origin, the upper right corner gives a lying
// tile over x 0.25 to 1.25 and y 0 to 0.5: against its side and level with its top.
constexpr BoardPoint kBelowRight{0.25f, -0.75f};
constexpr BoardPoint kBelowLeft{-0.25f, -0.75f};
constexpr BoardPoint kUpperLeft{-0.75f, 0.25f};

BoardPoint Plus(BoardPoint a, BoardPoint b) {
    return {a.x + b.x, a.y + b.y};
}

// Sets the tile size only. The limits stay at the defaults of LineSettings, and the tables below
// count on those being 4 for |y| and 3 for |x|; changing the defaults moves the cases that sit
// right at a limit.
LineSettings Line() {
    LineSettings line;
    line.tileLong = 1.0f;
    line.tileShort = 0.5f;
    return line;
}

struct Piece {
    int up, down;
    BoardPoint position;  // for the played tile: where the join put it
    TileFacing facing;
};

// The first two pieces are the input; bend, position and facing are what the moving tile must hold
// afterwards.
struct Case {
    const char* label;
    Piece boardTile;  // its open value is always 3
    Piece move;
    LineBend bend;
    BoardPoint position;
    TileFacing facing;
};

// Leaves openValue, bend and the used sides at their defaults. A caller that uses the result as
// the tile being joined must set openValue itself, because the turn compares the moving tile's
// ends with it.
LaidTile Laid(const Piece& piece) {
    LaidTile laid;
    laid.pips = {piece.up, piece.down};
    laid.x = piece.position.x;
    laid.y = piece.position.y;
    laid.facing = piece.facing;
    return laid;
}

// A limit is exceeded only strictly: a tile at y 4.0 stays, one at 4.5 turns. The direction counts
// too, so a column going from y -5.5 to -4.5 runs on although both are past the limit, as it is
// heading back to the middle.
TEST(LineLayoutTest, TurnsOnlyTilesPastTheLimits) {
    // The tile itself is inside the right limit of 3, while its neighbour one length on, at x 3.5,
    // is past it.
    const BoardPoint b{2.5f, 1.0f};
    // Which way a turn goes depends on where the line stands. Past the bottom, a column at x 0
    // takes the mirrored turn to (-0.25, -4.25), but one at x -3 turns the other way to (-2.75,
    // -4.25). Rows are split by their y in the same manner, and the middle row rises at the left
    // edge but hangs down at the right.
    const Case cases[] = {
        // Vertical lines: |y| above 4.
        {"up to y 4.0 the line runs on",
         {2, 3, {0, 3}, TileFacing::Up},
         {3, 4, {0, 4}, TileFacing::Down},
         LineBend::None,
         {0, 4},
         TileFacing::Down},
        {"past the top, up end matching",
         {2, 3, {0, 3.5f}, TileFacing::Up},
         {3, 4, {0, 4.5f}, TileFacing::Down},
         LineBend::ToLeft,
         Plus({0, 3.5f}, kUpperRight),
         TileFacing::Left},
        {"past the top, down end matching",
         {2, 3, {0, 3.5f}, TileFacing::Up},
         {4, 3, {0, 4.5f}, TileFacing::Up},
         LineBend::ToLeft,
         Plus({0, 3.5f}, kUpperRight),
         TileFacing::Right},
        {"down to y -4.0 the line runs on",
         {2, 3, {0, -3}, TileFacing::Down},
         {3, 1, {0, -4}, TileFacing::Up},
         LineBend::None,
         {0, -4},
         TileFacing::Up},
        {"past the bottom the middle column goes left",
         {2, 3, {0, -3.5f}, TileFacing::Down},
         {3, 1, {0, -4.5f}, TileFacing::Up},
         LineBend::ToRightMirrored,
         Plus({0, -3.5f}, kBelowLeft),
         TileFacing::Right},
        {"past the bottom a column left of the middle comes back right",
         {2, 3, {-3, -3.5f}, TileFacing::Down},
         {3, 1, {-3, -4.5f}, TileFacing::Up},
         LineBend::ToRight,
         Plus({-3, -3.5f}, kBelowRight),
         TileFacing::Left},
        {"past the top a column right of the middle comes back left",
         {2, 3, {3, 3.5f}, TileFacing::Up},
         {3, 4, {3, 4.5f}, TileFacing::Down},
         LineBend::ToLeftMirrored,
         Plus({3, 3.5f}, kUpperLeft),
         TileFacing::Right},
        {"a column coming back up from the bottom runs on",
         {2, 3, {4, -5.5f}, TileFacing::Down},
         {3, 1, {4, -4.5f}, TileFacing::Down},
         LineBend::None,
         {4, -4.5f},
         TileFacing::Down},
        {"a column coming back down from the top runs on",
         {2, 3, {-4, 5.5f}, TileFacing::Up},
         {3, 1, {-4, 4.5f}, TileFacing::Up},
         LineBend::None,
         {-4, 4.5f},
         TileFacing::Up},
        // Horizontal lines: |x| above 3.
        {"up to x 3.0 the line runs on",
         {2, 3, {2, 1}, TileFacing::Left},
         {3, 5, {3, 1}, TileFacing::Right},
         LineBend::None,
         {3, 1},
         TileFacing::Right},
        {"past the right below the middle rises",
         {2, 3, {2.5f, -1.0f}, TileFacing::Left},
         {5, 3, {3.5f, -1.0f}, TileFacing::Left},
         LineBend::ToUp,
         Plus({2.5f, -1.0f}, kUpperRight),
         TileFacing::Up},
        {"past the right above the middle hangs down",
         {2, 3, {2.5f, 4.0f}, TileFacing::Left},
         {3, 5, {3.5f, 4.0f}, TileFacing::Right},
         LineBend::ToDownRight,
         Plus({2.5f, 4.0f}, kBelowRight),
         TileFacing::Up},
        {"past the right on the middle row hangs down",
         {2, 3, {2.5f, 0}, TileFacing::Left},
         {3, 5, {3.5f, 0}, TileFacing::Right},
         LineBend::ToDownRight,
         Plus({2.5f, 0}, kBelowRight),
         TileFacing::Up},
        {"a row coming back from the right runs on",
         {2, 3, {4.5f, 2}, TileFacing::Right},
         {3, 5, {3.5f, 2}, TileFacing::Left},
         LineBend::None,
         {3.5f, 2},
         TileFacing::Left},
        {"down to x -3.0 the line runs on",
         {2, 3, {-2, 0}, TileFacing::Right},
         {3, 6, {-3, 0}, TileFacing::Left},
         LineBend::None,
         {-3, 0},
         TileFacing::Left},
        {"past the left above the middle hangs down",
         {2, 3, {-2.5f, 1}, TileFacing::Right},
         {6, 3, {-3.5f, 1}, TileFacing::Right},
         LineBend::ToDownLeft,
         Plus({-2.5f, 1}, kBelowLeft),
         TileFacing::Down},
        {"past the left on the middle row rises",
         {2, 3, {-2.5f, 0}, TileFacing::Right},
         {6, 3, {-3.5f, 0}, TileFacing::Right},
         LineBend::ToUpMirrored,
         Plus({-2.5f, 0}, kUpperLeft),
         TileFacing::Up},
        {"a row coming back from the left runs on",
         {2, 3, {-4.5f, -2}, TileFacing::Left},
         {6, 3, {-3.5f, -2}, TileFacing::Right},
         LineBend::None,
         {-3.5f, -2},
         TileFacing::Right},
        // Doubles sit across the line and are never turned, nor is a tile laid against one.
        {"a double past the top",
         {2, 3, {0, 3.5f}, TileFacing::Up},
         {3, 3, {0, 4.5f}, TileFacing::Up},
         LineBend::None,
         {0, 4.5f},
         TileFacing::Up},
        {"a tile on a double past the right",
         {3, 3, b, TileFacing::Up},
         {3, 5, {3.5f, 1}, TileFacing::Right},
         LineBend::None,
         {3.5f, 1},
         TileFacing::Right},
        // Neither end shows the board tile's open value.
        {"a vertical turn leaves such a tile alone",
         {2, 3, {0, 3.5f}, TileFacing::Up},
         {4, 5, {0, 4.5f}, TileFacing::Up},
         LineBend::ToLeft,
         {0, 4.5f},
         TileFacing::Up},
        {"a horizontal turn moves it without turning",
         {2, 3, b, TileFacing::Left},
         {4, 5, {3.5f, 1}, TileFacing::Right},
         LineBend::ToDownRight,
         Plus(b, kBelowRight),
         TileFacing::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LaidTile board = Laid(c.boardTile);
        board.openValue = 3;
        LaidTile move = Laid(c.move);
        EXPECT_EQ(LineLayout::RepositionTiles(board, move, Line()), c.bend);
        // The bend must be stored on the tile as well as returned. It doesn't prove that the tile
        // moved: when neither end of a tile matches at a vertical turn, ToLeft is reported while
        // position and facing stay as they were.
        EXPECT_EQ(move.bend, c.bend);
        EXPECT_EQ(move.facing, c.facing);
        EXPECT_NEAR(move.x, c.position.x, 1e-5);
        EXPECT_NEAR(move.y, c.position.y, 1e-5);
    }
}

// The anchors a join names, from the centre of the tile it joins: L along the line, L - S/2 for a tile
// that sits across it.
TEST(LineLayoutTest, PlacesAJoiningTileAtItsAnchor) {
    const struct {
        JoinAnchor anchor;
        BoardPoint offset;
    } cases[] = {
        {JoinAnchor::Right, {1.0f, 0}},       {JoinAnchor::RightFlip, {0.75f, 0}},
        {JoinAnchor::Left, {-1.0f, 0}},       {JoinAnchor::LeftFlip, {-0.75f, 0}},
        {JoinAnchor::Up, {0, 1.0f}},          {JoinAnchor::Down, {0, -1.0f}},
        {JoinAnchor::UpForEqual, {0, 0.75f}}, {JoinAnchor::DownForEqual, {0, -0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        LaidTile board;
        // Away from the origin, so that an anchor wrongly taken as an absolute place would show:
        // Right must give x 3.0, not 1.0.
        board.x = 2.0f;
        board.y = -1.0f;
        LaidTile played;
        // A stale bend is planted here to show that Place resets it to None.
        played.bend = LineBend::ToUp;
        Join join;
        join.anchor = c.anchor;
        LineLayout::Place(join, board, played, Line());
        EXPECT_FLOAT_EQ(played.x, 2.0f + c.offset.x);
        EXPECT_FLOAT_EQ(played.y, -1.0f + c.offset.y);
        EXPECT_EQ(played.bend, LineBend::None);
    }
}

// Where the arms of a line meet, the tile goes the first way that lies clear of the line so far: the
// rules' turn, else straight on, else the turns open to it; with every way taken the rules' turn stands.
TEST(LineLayoutTest, FoldsAsideFromTilesAlreadyLaid) {
    // Covers x 0.75 to 1.75 and so cuts into the turned place, which runs from 0.25 to 1.25 at the
    // same height. The next two tiles sit exactly on the straight place and on the mirrored turn.
    const LaidTile inTheTurn = Laid({1, 2, {1.25f, 3.75f}, TileFacing::Left});
    const LaidTile straightOn = Laid({1, 4, {0, 4.5f}, TileFacing::Up});
    const LaidTile leftOfIt = Laid({1, 5, {-0.75f, 3.75f}, TileFacing::Left});
    const struct {
        const char* label;
        std::vector<LaidTile> laid;
        LineBend bend;
        BoardPoint position;
        TileFacing facing;
    } cases[] = {
        {"nothing in the way", {}, LineBend::ToLeft, Plus({0, 3.5f}, kUpperRight), TileFacing::Left},
        {"the turn taken", {inTheTurn}, LineBend::None, {0, 4.5f}, TileFacing::Down},
        {"the turn and straight on taken",
         {inTheTurn, straightOn},
         LineBend::ToLeftMirrored,
         Plus({0, 3.5f}, kUpperLeft),
         TileFacing::Right},
        {"every way taken",
         {inTheTurn, straightOn, leftOfIt},
         LineBend::ToLeft,
         Plus({0, 3.5f}, kUpperRight),
         TileFacing::Left},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LaidTile board = Laid({2, 3, {0, 3.5f}, TileFacing::Up});
        board.openValue = 3;
        std::vector<LaidTile> laid = c.laid;
        // The tile being joined is part of the line as well. The turned tile shares an edge with
        // it, so these cases also require that touching does not count as lying over.
        laid.push_back(board);
        LaidTile move = Laid({3, 4, {0, 4.5f}, TileFacing::Down});
        EXPECT_EQ(LineLayout::Fold(board, move, Line(), laid), c.bend);
        EXPECT_EQ(move.facing, c.facing);
        EXPECT_NEAR(move.x, c.position.x, 1e-5);
        EXPECT_NEAR(move.y, c.position.y, 1e-5);
        // An overlap is expected only when every way is taken and the rules' turn stands
        // regardless. The first case also ends in ToLeft, but with nothing in the way, hence the
        // check for an empty list.
        EXPECT_EQ(LineLayout::LiesOver(move, laid, Line()), c.bend == LineBend::ToLeft && !c.laid.empty());
    }
}

// Random games of a double six through the match, at the limits the supported windows give the line
// (tall and narrow to about square): an arm of the line, however it folds, never runs over its own
// tiles. The arms are told apart by the tile each grew from: the opening tile starts one per join.
TEST(LineLayoutTest, AnArmNeverRunsOverItself) {
    for (const float vertical : {3.2f, 3.8f, 4.0f, 5.1f}) {
        SCOPED_TRACE(vertical);
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            SeededRandom random(seed);
            Match match(DoubleSix());
            LineSettings line = Line();
            line.verticalLimit = vertical;
            // The two limits always add up to 7, so a taller table is a narrower one: 3.2 goes
            // with 3.8, and 5.1 with 1.9.
            line.horizontalLimit = 7.0f - vertical;
            match.SetLine(line);
            std::vector<std::int32_t> order(28);
            std::iota(order.begin(), order.end(), 0);
            // A Fisher-Yates shuffle driven by the seed, so a failing game can be replayed from
            // the seed in the message. Slot 0 needs no step of its own, having only itself left to
            // swap with.
            for (std::int32_t i = 27; i > 0; --i) {
                std::swap(order[static_cast<std::size_t>(i)],
                          order[static_cast<std::size_t>(random.Below(i + 1))]);
            }
            ASSERT_TRUE(match.Deal(order));
            // Holds an arm number for each laid tile, at the same index as in Board(). This relies
            // on Play appending the new tile at the back.
            std::vector<std::size_t> arms;
            while (!match.GameOver()) {
                const Owner mover = match.Turn();
                // Runs parallel to the list of tiles: entry k of both describes one possible move,
                // so they must be filled together. A tile that fits in two places appears twice.
                std::vector<Placement> places;
                std::vector<std::int32_t> tiles;
                for (const std::int32_t tile : match.Hand(mover)) {
                    for (const Placement& place : match.LegalJoins(tile)) {
                        places.push_back(place);
                        tiles.push_back(tile);
                    }
                }
                // With no move, the mover draws if possible, else passes, else the game is closed
                // as blocked. The loop then starts over, because the turn or the hand may have
                // changed.
                if (places.empty()) {
                    if (match.CanDraw(mover)) {
                        ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
                    } else if (match.CheckPass(mover) == Refusal::None) {
                        ASSERT_TRUE(match.Pass(mover));
                    } else {
                        ASSERT_TRUE(match.Block());
                    }
                    continue;
                }
                const auto pick =
                    static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(places.size())));
                const std::int32_t joined = places[pick].boardPosition;
                ASSERT_TRUE(match.Play(mover, tiles[pick], joined));
                // The opening tile, and a tile joined to it at position 0, starts an arm numbered
                // by its own index; a later one inherits the number of the tile it joins. If tiles
                // 1 and 2 both join the opening tile and tile 3 joins tile 1, the numbers are 0,
                // 1, 2, 1.
                arms.push_back(joined <= 0 ? arms.size() : arms[static_cast<std::size_t>(joined)]);
                const std::vector<LaidTile>& board = match.Board();
                std::vector<LaidTile> sameArm;
                // Stops before the last tile, which is the one just played and would otherwise be
                // compared with itself. The opening tile is added to every arm, since they all
                // start from it; other arms are left out, so overlaps between arms are not tested
                // here.
                for (std::size_t i = 0; i + 1 < board.size(); ++i) {
                    if (arms[i] == arms.back() || i == 0) {
                        sameArm.push_back(board[i]);
                    }
                }
                ASSERT_FALSE(LineLayout::LiesOver(board.back(), sameArm, line))
                    << "seed " << seed << ", tile " << board.size() - 1;
            }
        }
    }
}

}  // namespace
