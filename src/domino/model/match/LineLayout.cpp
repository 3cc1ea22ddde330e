#include "domino/model/match/LineLayout.h"

namespace VornTemplates::Domino::Model {

namespace {
BoardPoint From(const LaidTile& board, BoardPoint offset) {
    return {board.x + offset.x, board.y + offset.y};
}

// The crosswise distance: a tile turned across the line, edge to edge with its neighbour.
float Crosswise(const LineSettings& line) {
    return line.tileLong - 0.5f * line.tileShort;
}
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
    if (played.facing == TileFacing::Up || played.facing == TileFacing::Down) {
        if (y > 0.0f && y > line.verticalLimit) {
            ToLeft(board, played, line);
        } else if (y <= 0.0f && y < -line.verticalLimit) {
            ToRight(board, played, line);
        }
        return played.bend;
    }
    if (x > 0.0f && x > line.horizontalLimit) {
        if (y < line.verticalLimit) {
            ToUp(board, played, line);
        } else {
            ToDown(board, played, line, true);
        }
    } else if (x <= 0.0f && x < -line.horizontalLimit) {
        ToDown(board, played, line, false);
    }
    return played.bend;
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
