#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Where a tile lies. InitMatch is the parking place of every tile before a deal.
enum class TilePlace : std::int32_t {
    Boneyard = 0,
    Player1Stack = 1,
    Player2Stack = 2,
    Board = 3,
    InitMatch = 4,
};

}  // namespace VornTemplates::Domino::Model
