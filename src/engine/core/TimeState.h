#pragma once

#include <cstdint>

namespace Engine {

// The frame timing of one runtime. The runtime writes it at the start of every frame; `Time` reads it.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    // A long stall (debugger, dragged window) must not turn into one giant simulation step.
    float maximumDeltaTime = 0.1f;

    void BeginFrame(double realNow, float unscaledDelta) {
        realTime = realNow;
        unscaledDeltaTime = unscaledDelta;
        deltaTime = unscaledDelta * timeScale;
        gameTime += deltaTime;
        ++frameCount;
    }
};

}  // namespace Engine
