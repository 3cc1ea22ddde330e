#pragma once

#include "domino/model/match/Join.h"
#include "domino/model/match/JoinAnchor.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/LineSettings.h"
#include "domino/model/match/TileFacing.h"

namespace VornTemplates::Domino::Model {

// A point on the board, in board units from the opening tile.
struct BoardPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Where the line of play puts a tile: beside the laid tile it joins, as the join's anchor says, and
// turned at the table's edge. Plain geometry over the tile sizes and limits of the settings. The rules
// keep going straight on; past a limit the line turns, which changes the way the tile faces, and the
// way a laid tile faces decides which joins it offers from then on. With L the long size and S the
// short one, the crosswise anchors (L - S/2) put a tile turned across the line edge to edge with its
// neighbour.
class LineLayout {
public:
    // The offset of `anchor` from the centre of the laid tile a tile joins.
    static BoardPoint AnchorOffset(JoinAnchor anchor, const LineSettings& line);
    // The corners the line turns to: up and to the right, below and to the right, below and to the left.
    static BoardPoint UpperRight(const LineSettings& line);
    static BoardPoint BelowRight(const LineSettings& line);
    static BoardPoint BelowLeft(const LineSettings& line);

    // Lays `played` (already facing as the join says) beside `board` at the join's anchor.
    static void Place(const Join& join, const LaidTile& board, LaidTile& played, const LineSettings& line);
    // Turns the line when `played` lies past a limit: a vertical tile past the top goes on to the left
    // side, past the bottom to the right; a horizontal tile past the right rises (or hangs down once the
    // line is as high as the vertical limit), past the left hangs down. A double, and a tile laid on one,
    // sit across the line already and are never turned. Returns (and stores) the turn taken.
    static LineBend RepositionTiles(const LaidTile& board, LaidTile& played, const LineSettings& line);

    static void ToLeft(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToRight(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToUp(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToDown(const LaidTile& board, LaidTile& played, const LineSettings& line, bool right);

    // Faces `played` to `rotation1` when its up end shows the board tile's open value, to `rotation2`
    // when its down end does, and moves it to `position` from the board tile; a tile showing neither is
    // left as the rules put it.
    static void HandleMovement(const LaidTile& board, LaidTile& played, BoardPoint position,
                               TileFacing rotation1, TileFacing rotation2);
    // The same choice of facing, but the tile moves in every case.
    static void HandleVerticalMovement(const LaidTile& board, LaidTile& played, BoardPoint position,
                                       TileFacing rotation1, TileFacing rotation2);
};

}  // namespace VornTemplates::Domino::Model
