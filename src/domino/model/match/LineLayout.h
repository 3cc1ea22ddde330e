#pragma once

#include <span>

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
    // The corners the line turns to: up and to the right, below and to the right, below and to the left,
    // up and to the left.
    static BoardPoint UpperRight(const LineSettings& line);
    static BoardPoint BelowRight(const LineSettings& line);
    static BoardPoint BelowLeft(const LineSettings& line);
    static BoardPoint UpperLeft(const LineSettings& line);

    // Lays `played` (already facing as the join says) beside `board` at the join's anchor.
    static void Place(const Join& join, const LaidTile& board, LaidTile& played, const LineSettings& line);
    // Turns the line when `played` lies past a limit and further out than the tile it joins, always
    // towards the middle of the table, so that the line folds inside the limits: a vertical line turns
    // across towards the middle column (the arm above the opening tile to the right, the one below it to
    // the left), a horizontal line turns towards the middle row (on the middle row itself it rises at
    // the right and hangs down at the left). The two arms of a line thus fold like the blades of a
    // pinwheel and stay apart. A line already coming back from an edge runs on: turning it again would
    // fold it onto its own last tiles. A double, and a tile laid on one, sit across the line already and
    // are never turned. Returns (and stores) the turn taken.
    static LineBend RepositionTiles(const LaidTile& board, LaidTile& played, const LineSettings& line);

    // RepositionTiles, then, when the tile would lie over one of `laid` (the line so far), the first of
    // the other ways it could go from `board` that lies clear: straight on, then the turns open to it.
    // A line whose arms meet folds aside instead of being drawn over itself; where every way is taken
    // the rules' turn stands. Returns (and stores) the turn taken.
    static LineBend Fold(const LaidTile& board, LaidTile& played, const LineSettings& line,
                         std::span<const LaidTile> laid);
    // The turn takes a vertical line across (the others take a horizontal one up or down).
    static bool TurnsAcross(LineBend bend) {
        return bend == LineBend::ToLeft || bend == LineBend::ToRight || bend == LineBend::ToLeftMirrored ||
               bend == LineBend::ToRightMirrored;
    }
    // `tile` lies over one of `laid` (touching edges do not count).
    static bool LiesOver(const LaidTile& tile, std::span<const LaidTile> laid, const LineSettings& line);

    static void ToLeft(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToRight(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToUp(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToDown(const LaidTile& board, LaidTile& played, const LineSettings& line, bool right);
    // The turns above mirrored left to right: a vertical line going on to the left at the top or at the
    // bottom, and a horizontal line past the left that rises.
    static void ToLeftMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToRightMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line);
    static void ToUpMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line);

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
