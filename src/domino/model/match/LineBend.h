#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Which turn the line took at the table's edge when a tile was laid, named by where the line goes on:
// a vertical line too far up goes on to the left side, too far down to the right; a horizontal line
// too far right goes up (or down, once it is high), too far left goes down.
enum class LineBend : std::uint8_t { None, ToLeft, ToRight, ToUp, ToDownRight, ToDownLeft };

}  // namespace VornTemplates::Domino::Model
