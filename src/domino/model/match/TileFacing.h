#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Where a laid tile's up end points on screen. Up is the neutral facing of a dealt or reset tile.
enum class TileFacing : std::int32_t {
    Down = 0,
    Right = 1,
    Left = 2,
    Up = 3,
};

}  // namespace VornTemplates::Domino::Model
