#pragma once

#include <cstdint>

namespace Engine {

// The frame count and the clocks that routines and scheduled calls wait on, as the frame loop that
// runs them keeps them.
class RoutineClock {
public:
    virtual std::int64_t FrameCount() const = 0;
    virtual double GameTime() const = 0;
    virtual double RealTime() const = 0;

protected:
    RoutineClock() = default;
    RoutineClock(const RoutineClock&) = default;
    RoutineClock& operator=(const RoutineClock&) = default;
    ~RoutineClock() = default;
};

}  // namespace Engine
