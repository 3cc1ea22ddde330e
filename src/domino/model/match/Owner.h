#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// The two sides of the table. The numbers match TilePlace::Player1Stack and Player2Stack so that an
// owner converts to its hand's place by value.
enum class Owner : std::int32_t {
    Player1 = 1,
    Player2 = 2,
};

}  // namespace VornTemplates::Domino::Model
