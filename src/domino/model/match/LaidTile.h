#pragma once

#include <cstdint>

#include "domino/model/match/DominoUsesModel.h"
#include "domino/model/match/LineBend.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/TileFacing.h"

namespace VornTemplates::Domino::Model {

// A tile in the line of play: its pips, the way it faces, which of its sides have neighbours, the pips
// it leaves open to the line, whether it is the spinner (the double that opened the game, open on all
// four sides), and where it lies: its centre in board units from the opening tile, and the turn the
// line took when it was laid.
struct LaidTile {
    // The tile's number in the match's tile set; -1 for a tile that is not part of one.
    std::int32_t tile = -1;
    Pips pips;
    TileFacing facing = TileFacing::Up;
    DominoUsesModel uses;
    // -1 until the tile is laid.
    std::int32_t openValue = -1;
    bool spinner = false;
    float x = 0.0f;
    float y = 0.0f;
    LineBend bend = LineBend::None;
};

}  // namespace VornTemplates::Domino::Model
