#pragma once

#include <cstdint>

namespace Engine {

// Frame timing as the game sees it: the current runtime's `TimeState`. Without a runtime the reads
// give the values of a runtime that has not run a frame yet; the setters need a runtime.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double RealTimeSinceStartup();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void TimeScale(float value);
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static int TargetFrameRate();
    static void TargetFrameRate(int value);
    static float MaximumDeltaTime();
    static void MaximumDeltaTime(float value);
};

}  // namespace Engine
