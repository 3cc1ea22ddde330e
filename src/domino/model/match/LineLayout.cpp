#include "domino/model/match/LineLayout.h"

#include <algorithm>
#include <cmath>

namespace VornTemplates::Domino::Model {

namespace {
BoardPoint From(const LaidTile& board, BoardPoint offset) {
    return {board.x + offset.x, board.y + offset.y};
}

// A tile whose up end points up or down lies along the screen's height.
bool IsVertical(const LaidTile& tile) {
    return tile.facing == TileFacing::Up || tile.facing == TileFacing::Down;
}

// The crosswise distance: a tile turned across the line, edge to edge with its neighbour.
float Crosswise(const LineSettings& line) {
    return line.tileLong - 0.5f * line.tileShort;
}
// Closer than this to the middle column or row (board units) is on it: positions are sums of quarter
// tiles, so anything off the middle is at least that far from it.
constexpr float kOnTheMiddle = 0.01f;
}  // namespace

BoardPoint LineLayout::AnchorOffset(JoinAnchor anchor, const LineSettings& line) {
    switch (anchor) {
        case JoinAnchor::Right:
            return {line.tileLong, 0.0f};
        case JoinAnchor::RightFlip:
            return {Crosswise(line), 0.0f};
        case JoinAnchor::Left:
            return {-line.tileLong, 0.0f};
        case JoinAnchor::LeftFlip:
            return {-Crosswise(line), 0.0f};
        case JoinAnchor::Up:
            return {0.0f, line.tileLong};
        case JoinAnchor::Down:
            return {0.0f, -line.tileLong};
        case JoinAnchor::UpForEqual:
            return {0.0f, Crosswise(line)};
        case JoinAnchor::DownForEqual:
            return {0.0f, -Crosswise(line)};
    }
    return {};
}

BoardPoint LineLayout::UpperRight(const LineSettings& line) {
    return {0.5f * (line.tileShort + line.tileLong), 0.5f * line.tileShort};
}

BoardPoint LineLayout::BelowRight(const LineSettings& line) {
    return {0.5f * line.tileShort, -Crosswise(line)};
}

BoardPoint LineLayout::BelowLeft(const LineSettings& line) {
    return {-0.5f * line.tileShort, -Crosswise(line)};
}

BoardPoint LineLayout::UpperLeft(const LineSettings& line) {
    return {-0.5f * (line.tileShort + line.tileLong), 0.5f * line.tileShort};
}

void LineLayout::Place(const Join& join, const LaidTile& board, LaidTile& played, const LineSettings& line) {
    const BoardPoint at = From(board, AnchorOffset(join.anchor, line));
    played.x = at.x;
    played.y = at.y;
    played.bend = LineBend::None;
}

LineBend LineLayout::RepositionTiles(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::None;
    if (played.pips.IsDouble() || board.pips.IsDouble()) {
        return played.bend;
    }
    const float x = played.x;
    const float y = played.y;
    if (IsVertical(played)) {
        if (y > line.verticalLimit && y > board.y) {
            // The arm above the opening tile goes right; a column right of the middle comes back left.
            if (x > kOnTheMiddle) {
                ToLeftMirrored(board, played, line);
            } else {
                ToLeft(board, played, line);
            }
        } else if (y < -line.verticalLimit && y < board.y) {
            // The arm below goes left, the other way from the one above; a column left of the middle
            // comes back right.
            if (x < -kOnTheMiddle) {
                ToRight(board, played, line);
            } else {
                ToRightMirrored(board, played, line);
            }
        }
        return played.bend;
    }
    // The spinner's arms along the middle row turn the same way round as the others: the right one
    // down, the left one up.
    if (x > line.horizontalLimit && x > board.x) {
        if (y < -kOnTheMiddle) {
            ToUp(board, played, line);
        } else {
            ToDown(board, played, line, true);
        }
    } else if (x < -line.horizontalLimit && x < board.x) {
        if (y > kOnTheMiddle) {
            ToDown(board, played, line, false);
        } else {
            ToUpMirrored(board, played, line);
        }
    }
    return played.bend;
}

LineBend LineLayout::Fold(const LaidTile& board, LaidTile& played, const LineSettings& line,
                          std::span<const LaidTile> laid) {
    const LaidTile straight = played;
    RepositionTiles(board, played, line);
    // A double, and a tile laid on one, sit across the line as the rules lay them.
    if (played.pips.IsDouble() || board.pips.IsDouble() || !LiesOver(played, laid, line)) {
        return played.bend;
    }
    const LaidTile chosen = played;
    using Turn = void (*)(const LaidTile&, LaidTile&, const LineSettings&);
    const bool vertical = IsVertical(straight);
    const bool onwards = vertical ? straight.y > board.y : straight.x > board.x;
    Turn turns[2] = {};
    if (vertical) {
        turns[0] = onwards ? &ToLeft : &ToRight;
        turns[1] = onwards ? &ToLeftMirrored : &ToRightMirrored;
    } else if (onwards) {
        turns[0] = &ToUp;
        turns[1] = [](const LaidTile& b, LaidTile& p, const LineSettings& l) { ToDown(b, p, l, true); };
    } else {
        turns[0] = &ToUpMirrored;
        turns[1] = [](const LaidTile& b, LaidTile& p, const LineSettings& l) { ToDown(b, p, l, false); };
    }
    played = straight;
    if (!LiesOver(played, laid, line)) {
        return played.bend;
    }
    for (Turn turn : turns) {
        played = straight;
        turn(board, played, line);
        if (!LiesOver(played, laid, line)) {
            return played.bend;
        }
    }
    played = chosen;
    return played.bend;
}

bool LineLayout::LiesOver(const LaidTile& tile, std::span<const LaidTile> laid, const LineSettings& line) {
    // Slack for touching edges: positions are sums of quarter tiles, so a real overlap is far larger.
    constexpr float kTouching = 0.01f;
    const auto halfX = [&line](const LaidTile& t) {
        return 0.5f * (IsVertical(t) ? line.tileShort : line.tileLong);
    };
    const auto halfY = [&line](const LaidTile& t) {
        return 0.5f * (IsVertical(t) ? line.tileLong : line.tileShort);
    };
    return std::any_of(laid.begin(), laid.end(), [&](const LaidTile& other) {
        return std::abs(tile.x - other.x) < halfX(tile) + halfX(other) - kTouching &&
               std::abs(tile.y - other.y) < halfY(tile) + halfY(other) - kTouching;
    });
}

void LineLayout::ToLeft(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToLeft;
    HandleMovement(board, played, From(board, UpperRight(line)), TileFacing::Left, TileFacing::Right);
}

void LineLayout::ToRight(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToRight;
    HandleMovement(board, played, From(board, BelowRight(line)), TileFacing::Left, TileFacing::Right);
}

void LineLayout::ToUp(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToUp;
    HandleVerticalMovement(board, played, From(board, UpperRight(line)), TileFacing::Down, TileFacing::Up);
}

void LineLayout::ToDown(const LaidTile& board, LaidTile& played, const LineSettings& line, bool right) {
    played.bend = right ? LineBend::ToDownRight : LineBend::ToDownLeft;
    HandleVerticalMovement(board, played, From(board, right ? BelowRight(line) : BelowLeft(line)),
                           TileFacing::Up, TileFacing::Down);
}

void LineLayout::ToLeftMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToLeftMirrored;
    HandleMovement(board, played, From(board, UpperLeft(line)), TileFacing::Right, TileFacing::Left);
}

void LineLayout::ToRightMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToRightMirrored;
    HandleMovement(board, played, From(board, BelowLeft(line)), TileFacing::Right, TileFacing::Left);
}

void LineLayout::ToUpMirrored(const LaidTile& board, LaidTile& played, const LineSettings& line) {
    played.bend = LineBend::ToUpMirrored;
    HandleVerticalMovement(board, played, From(board, UpperLeft(line)), TileFacing::Down, TileFacing::Up);
}

void LineLayout::HandleMovement(const LaidTile& board, LaidTile& played, BoardPoint position,
                                TileFacing rotation1, TileFacing rotation2) {
    if (played.pips.up == board.openValue) {
        played.facing = rotation1;
    } else if (played.pips.down == board.openValue) {
        played.facing = rotation2;
    } else {
        return;
    }
    played.x = position.x;
    played.y = position.y;
}

void LineLayout::HandleVerticalMovement(const LaidTile& board, LaidTile& played, BoardPoint position,
                                        TileFacing rotation1, TileFacing rotation2) {
    if (played.pips.up == board.openValue) {
        played.facing = rotation1;
    } else if (played.pips.down == board.openValue) {
        played.facing = rotation2;
    }
    played.x = position.x;
    played.y = position.y;
}

}  // namespace VornTemplates::Domino::Model
