/*
 * Checks, in one table, which index HandKeyFocus::Reselect gives for a changed hand, the tile that
 * had the focus and the slot it had.
 */
#include "domino/view/game/HandKeyFocus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using VornTemplates::Domino::View::HandKeyFocus;

TEST(HandKeyFocusTest, TheFocusFollowsItsTileOrTakesTheSlotItLeft) {
    struct Case {
        std::vector<int> hand;
        int tile;
        int slot;
        int expected;
        const char* what;
    };
    // A tile still in the hand wins over its old slot. Otherwise the slot is kept, but cut to the
    // last index: slot 5 in a hand of two gives 1. A slot of -1 or an empty hand gives -1.
    const Case cases[] = {
        {{4, 9, 2}, 9, 1, 1, "the tile is still there"},
        {{7, 4, 9, 2}, 9, 1, 2, "a drawn tile came in before it: the focus moves with the tile"},
        {{4, 2}, 9, 1, 1, "the tile was played: its right-hand neighbour took the slot"},
        {{4, 2}, 2, 2, 1, "the last tile was played: the new last one"},
        {{4, 2}, 8, 5, 1, "a new, shorter deal: the last tile"},
        {{}, 9, 1, -1, "an empty hand has no focus"},
        {{4, 9, 2}, -1, -1, -1, "nothing focused stays so"},
        {{4, 9, 2}, 9, -1, -1, "no slot means no focus, whatever the tile"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandKeyFocus::Reselect(c.hand, c.tile, c.slot), c.expected) << c.what;
    }
}

}  // namespace
