/*
 * Finds the focused tile again by its index, falling back on its old slot.
 */
#include "domino/view/game/HandKeyFocus.h"

#include <algorithm>

namespace VornTemplates::Domino::View {

int HandKeyFocus::Reselect(const std::vector<int>& hand, int focusedTile, int focusedSlot) {
    if (hand.empty() || focusedSlot < 0) {
        return -1;
    }
    const auto same = std::find(hand.begin(), hand.end(), focusedTile);
    if (same != hand.end()) {
        return static_cast<int>(same - hand.begin());
    }
    // With slot 4 focused and three tiles left, this gives 2.
    return std::min(focusedSlot, static_cast<int>(hand.size()) - 1);
}

}  // namespace VornTemplates::Domino::View
