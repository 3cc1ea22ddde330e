#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Which turn the line took at the table's edge when a tile was laid. The first five are the turns of
// an arm that leaves the opening tile up and to the right: a vertical line too far up (ToLeft) or too
// far down (ToRight), a horizontal line too far right that goes up (ToUp) or down (ToDownRight), and
// one too far left that goes down (ToDownLeft). The Mirrored ones are the same turns mirrored left to
// right, for an arm that folds the other way (see LineLayout::RepositionTiles).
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
