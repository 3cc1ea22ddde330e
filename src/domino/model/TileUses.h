#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// The four sides of a tile.
enum class TileUses : std::int32_t {
    Up = 0,
    Down = 1,
    Right = 2,
    Left = 3,
};

}  // namespace VornTemplates::Domino::Model
