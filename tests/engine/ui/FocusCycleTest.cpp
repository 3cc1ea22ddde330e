#include "engine/ui/FocusCycle.h"

#include <gtest/gtest.h>

namespace {

struct StepCase {
    int current;
    int count;
    int direction;
    int expected;
};

TEST(FocusCycleTest, StepsRoundTheListAndWrapsAtBothEnds) {
    const StepCase cases[] = {
        // Nothing focused yet: forwards starts at the first, backwards at the last.
        {-1, 3, 1, 0},
        {-1, 3, -1, 2},
        // Inside the list.
        {0, 3, 1, 1},
        {1, 3, -1, 0},
        // Past either end.
        {2, 3, 1, 0},
        {0, 3, -1, 2},
        // One entry: every step stays on it.
        {0, 1, 1, 0},
        {0, 1, -1, 0},
        // The list shrank under the focus: a step starts again as from nothing.
        {5, 3, 1, 0},
        {5, 3, -1, 2},
        // An empty list has nothing to focus.
        {-1, 0, 1, -1},
        {2, 0, -1, -1},
    };
    for (const StepCase& c : cases) {
        EXPECT_EQ(Engine::FocusCycle::Step(c.current, c.count, c.direction), c.expected)
            << "from " << c.current << " of " << c.count << " going " << c.direction;
    }
}

}  // namespace
