/*
 * Getters go through Read, which falls back to a default TimeState without a runtime, and setters
 * through Write, which needs one. No reference is kept between calls, so the values follow a
 * change of runtime.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
const TimeState& Read() {
    static const TimeState kBeforeAnyFrame;
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? runtime->Timing() : kBeforeAnyFrame;
}
TimeState& Write() {
    return Runtime::Current().Timing();
}
}  // namespace

float Time::DeltaTime() {
    return Read().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Read().unscaledDeltaTime;
}
double Time::GameTime() {
    return Read().gameTime;
}
double Time::RealTimeSinceStartup() {
    return Read().realTime;
}
std::int64_t Time::FrameCount() {
    return Read().frameCount;
}
float Time::TimeScale() {
    return Read().timeScale;
}
void Time::TimeScale(float value) {
    // A negative scale such as -0.5 is stored as 0. The running frame keeps its deltaTime, since
    // BeginFrame applies the scale.
    Write().timeScale = value < 0.0f ? 0.0f : value;
}
int Time::TargetFrameRate() {
    return Read().targetFrameRate;
}
void Time::TargetFrameRate(int value) {
    Write().targetFrameRate = value;
}
float Time::MaximumDeltaTime() {
    return Read().maximumDeltaTime;
}
void Time::MaximumDeltaTime(float value) {
    Write().maximumDeltaTime = value;
}

}  // namespace Engine
