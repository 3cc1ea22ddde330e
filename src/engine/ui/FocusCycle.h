#pragma once

namespace Engine {

// Moving a keyboard focus round a list: one step forwards or backwards, wrapping at both ends. With
// nothing focused yet (-1) the first step forwards lands on the first entry and the first step
// backwards on the last; an empty list has nothing to focus (-1).
class FocusCycle {
public:
    static int Step(int current, int count, int direction);
};

}  // namespace Engine
