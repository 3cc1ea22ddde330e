#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Which turn the line took at the table's edge when a tile was laid (see LineLayout::RepositionTiles).
// A vertical line turns across: ToLeft at the top going on to the right, ToRight at the bottom going on
// to the right, and their Mirrored twins going on to the left. A horizontal line turns up or down:
// ToUp rises at the right, ToUpMirrored at the left; ToDownRight and ToDownLeft hang down at the right
// and at the left. The older names are kept as the debug output knows them.
enum class LineBend : std::uint8_t {
    None,
    ToLeft,
    ToRight,
    ToUp,
    ToDownRight,
    ToDownLeft,
    ToLeftMirrored,
    ToRightMirrored,
    ToUpMirrored,
};

}  // namespace VornTemplates::Domino::Model
