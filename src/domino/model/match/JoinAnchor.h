#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Where a joining tile goes, named relative to the board tile it joins. The board turns an anchor into
// a position with the tile sizes; the rules only need to know which one. The Flip anchors and the
// ForEqual anchors are the crosswise distances (a double across the line, or a tile leaving one).
enum class JoinAnchor : std::uint8_t { Right, RightFlip, Left, LeftFlip, Up, Down, UpForEqual, DownForEqual };

}  // namespace VornTemplates::Domino::Model
