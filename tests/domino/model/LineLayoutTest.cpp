#include "domino/model/match/LineLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace VornTemplates::Domino::Model;

// Tiles 1 long and 0.5 wide, so the turn's corners sit at these offsets from the board tile.
constexpr BoardPoint kUpperRight{0.75f, 0.25f};
constexpr BoardPoint kBelowRight{0.25f, -0.75f};
constexpr BoardPoint kBelowLeft{-0.25f, -0.75f};

BoardPoint Plus(BoardPoint a, BoardPoint b) {
    return {a.x + b.x, a.y + b.y};
}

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

struct Case {
    const char* label;
    Piece boardTile;  // its open value is always 3
    Piece move;
    LineBend bend;
    BoardPoint position;
    TileFacing facing;
};

LaidTile Laid(const Piece& piece) {
    LaidTile laid;
    laid.pips = {piece.up, piece.down};
    laid.x = piece.position.x;
    laid.y = piece.position.y;
    laid.facing = piece.facing;
    return laid;
}

TEST(LineLayoutTest, TurnsOnlyTilesPastTheLimits) {
    const BoardPoint b{2.5f, 1.0f};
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
        {"past the bottom",
         {2, 3, {0, -3.5f}, TileFacing::Down},
         {3, 1, {0, -4.5f}, TileFacing::Up},
         LineBend::ToRight,
         Plus({0, -3.5f}, kBelowRight),
         TileFacing::Left},
        // Horizontal lines: |x| above 3.
        {"up to x 3.0 the line runs on",
         {2, 3, {2, 1}, TileFacing::Left},
         {3, 5, {3, 1}, TileFacing::Right},
         LineBend::None,
         {3, 1},
         TileFacing::Right},
        {"past the right at y 3.9 rises",
         {2, 3, {2.5f, 3.9f}, TileFacing::Left},
         {5, 3, {3.5f, 3.9f}, TileFacing::Left},
         LineBend::ToUp,
         Plus({2.5f, 3.9f}, kUpperRight),
         TileFacing::Up},
        {"past the right at y 4.0 hangs down",
         {2, 3, {2.5f, 4.0f}, TileFacing::Left},
         {3, 5, {3.5f, 4.0f}, TileFacing::Right},
         LineBend::ToDownRight,
         Plus({2.5f, 4.0f}, kBelowRight),
         TileFacing::Up},
        {"down to x -3.0 the line runs on",
         {2, 3, {-2, 0}, TileFacing::Right},
         {3, 6, {-3, 0}, TileFacing::Left},
         LineBend::None,
         {-3, 0},
         TileFacing::Left},
        {"past the left hangs down",
         {2, 3, {-2.5f, 0}, TileFacing::Right},
         {6, 3, {-3.5f, 0}, TileFacing::Right},
         LineBend::ToDownLeft,
         Plus({-2.5f, 0}, kBelowLeft),
         TileFacing::Down},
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
         LineBend::ToUp,
         Plus(b, kUpperRight),
         TileFacing::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LaidTile board = Laid(c.boardTile);
        board.openValue = 3;
        LaidTile move = Laid(c.move);
        EXPECT_EQ(LineLayout::RepositionTiles(board, move, Line()), c.bend);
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
        board.x = 2.0f;
        board.y = -1.0f;
        LaidTile played;
        played.bend = LineBend::ToUp;
        Join join;
        join.anchor = c.anchor;
        LineLayout::Place(join, board, played, Line());
        EXPECT_FLOAT_EQ(played.x, 2.0f + c.offset.x);
        EXPECT_FLOAT_EQ(played.y, -1.0f + c.offset.y);
        EXPECT_EQ(played.bend, LineBend::None);
    }
}

}  // namespace
