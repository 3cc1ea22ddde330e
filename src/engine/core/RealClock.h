/*
 * Reports the seconds since its own construction, measured on the steady clock, so adjusting the
 * system's wall time does not move it.
 */
#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace Engine {

class RealClock final : public IClock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }
    bool IsRealTime() const override { return true; }

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace Engine
