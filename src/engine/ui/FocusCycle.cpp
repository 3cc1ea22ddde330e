/*
 * Pure index arithmetic without stored state; a current index outside the list counts as nothing
 * focused.
 */
#include "engine/ui/FocusCycle.h"

namespace Engine {

int FocusCycle::Step(int current, int count, int direction) {
    if (count <= 0) {
        return -1;
    }
    if (current < 0 || current >= count) {
        return direction >= 0 ? 0 : count - 1;
    }
    const int step = direction >= 0 ? 1 : -1;
    // Adding count avoids a negative remainder: backwards from 0 of 3 gives (0 - 1 + 3) % 3 = 2.
    return (current + step + count) % count;
}

}  // namespace Engine
