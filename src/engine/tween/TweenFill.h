#pragma once

#include <cstdint>

namespace Engine {

// What an animated property shows outside the animation's own time: the Backwards bit applies the
// start value during the delay, the Forwards bit keeps the end value after the end. Without Forwards
// the property returns at the end to the value it had before the animation was created.
enum class TweenFill : std::int32_t {
    None = 0,
    Backwards = 1,
    Forwards = 2,
    Both = 3,
};

}  // namespace Engine
