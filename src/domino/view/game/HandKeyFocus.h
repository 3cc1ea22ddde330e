#pragma once

#include <vector>

namespace VornTemplates::Domino::View {

// Where the keyboard's focus goes when the hand changes under it: it stays on the same tile while that
// tile is in the hand; once the tile is gone (played, or the hand dealt anew) it goes to the tile that
// took its slot, or the last one when the hand got shorter. Nothing focused stays so.
class HandKeyFocus {
public:
    // `hand` lists the tile indices from left to right; answers the slot to focus, or -1.
    static int Reselect(const std::vector<int>& hand, int focusedTile, int focusedSlot);
};

}  // namespace VornTemplates::Domino::View
