/*
 * Keeps a time that starts at zero and moves only when Advance adds to it.
 */
#pragma once

#include "engine/core/Clock.h"

namespace Engine {

class ManualClock final : public IClock {
public:
    double Now() const override { return _now; }
    bool IsRealTime() const override { return false; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0.0;
};

}  // namespace Engine
