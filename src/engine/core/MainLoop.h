#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class Runtime;
class ManualClock;

struct MainLoopOptions {
    // Stop after this many frames; negative runs until a quit is requested.
    std::int64_t maxFrames = -1;
    // With a manual clock: how far each frame moves the clock.
    double manualFrameSeconds = 1.0 / 60.0;
};

// Drives the runtime frame after frame. With the real clock it waits for the next frame to be due
// (the target frame rate); with a manual clock it advances the clock itself and never sleeps.
class MainLoop {
public:
    MainLoop(Runtime& runtime, MainLoopOptions options, ManualClock* manualClock = nullptr);

    // Returns the number of frames run.
    std::int64_t Run();
    // Asked after every frame; returning true ends the loop.
    void StopWhen(std::function<bool()> condition) { _stopWhen = std::move(condition); }
    // Replaces the plain sleep between real-time frames (the window waits for events instead).
    void WaitWith(std::function<void(double seconds)> wait) { _wait = std::move(wait); }

private:
    Runtime& _runtime;
    MainLoopOptions _options;
    ManualClock* _manualClock;
    std::function<bool()> _stopWhen;
    std::function<void(double)> _wait;
};

}  // namespace Engine
