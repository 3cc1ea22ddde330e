#pragma once

#include <cstdint>

#include "domino/model/DominoUsesModel.h"
#include "domino/model/TileFacing.h"
#include "domino/model/match/Pips.h"

namespace VornTemplates::Domino::Model {

// A tile in the line of play: its pips, the way it faces, which of its sides have neighbours, the pips
// it leaves open to the line, and whether it is the spinner (the double that opened the game, open on
// all four sides).
struct LaidTile {
    // The tile's number in the match's tile set; -1 for a tile that is not part of one.
    std::int32_t tile = -1;
    Pips pips;
    TileFacing facing = TileFacing::Up;
    DominoUsesModel uses;
    // -1 until the tile is laid.
    std::int32_t openValue = -1;
    bool spinner = false;
};

}  // namespace VornTemplates::Domino::Model
