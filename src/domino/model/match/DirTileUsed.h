#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// The side of a tile that a placement occupies.
enum class DirTileUsed : std::int32_t {
    none = 0,
    upUsed = 1,
    downUsed = 2,
    rightUsed = 3,
    leftUsed = 4,
};

}  // namespace VornTemplates::Domino::Model
