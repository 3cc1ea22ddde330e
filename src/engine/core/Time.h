#pragma once

#include <cstdint>

namespace Engine {

// Frame timing as the game sees it. The main loop writes it once per frame; everything else reads.
class Time {
public:
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double GameTime() { return _gameTime; }
    static double RealTimeSinceStartup() { return _realTime; }
    static std::int64_t FrameCount() { return _frameCount; }
    static float TimeScale() { return _timeScale; }
    static void TimeScale(float value) { _timeScale = value < 0.0f ? 0.0f : value; }
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void TargetFrameRate(int value) { _targetFrameRate = value; }
    // A long stall (debugger, dragged window) must not turn into one giant simulation step.
    static float MaximumDeltaTime() { return _maximumDeltaTime; }
    static void MaximumDeltaTime(float value) { _maximumDeltaTime = value; }

    // Written by the main loop only.
    static void BeginFrame(double realNow, float unscaledDelta);
    static void Reset();

private:
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline double _gameTime = 0.0;
    static inline double _realTime = 0.0;
    static inline std::int64_t _frameCount = 0;
    static inline float _timeScale = 1.0f;
    static inline int _targetFrameRate = 60;
    static inline float _maximumDeltaTime = 0.1f;
};

}  // namespace Engine
