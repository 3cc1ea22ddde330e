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
    // With a manual clock: frames in which nothing would happen only pass their time
    // (Runtime::RunFrameUnlessIdle).
    bool skipIdleFrames = false;
};

// Drives the runtime frame after frame. With the real clock it keeps the target frame rate and
// sleeps between frames until the next one is due or an input event arrives; the renderer draws only
// the frames whose picture changed, so a still screen costs little more than the updates. With a
// manual clock it advances the clock itself and never sleeps.
class MainLoop {
public:
    // Waits at most `seconds`; returns true when it was woken early because input arrived.
    using Wait = std::function<bool(double seconds)>;

    MainLoop(Runtime& runtime, MainLoopOptions options, ManualClock* manualClock = nullptr);

    // Runs frames until the loop is over; returns the number of frames run.
    std::int64_t Run();
    // Runs one frame with no wait after it, for a host that calls it when a frame is due (a browser
    // page); false once the loop is over, before or after that frame.
    bool Step();
    // True once a quit was asked for, the frame limit reached or the stop condition met.
    bool Finished() const;
    std::int64_t Frames() const { return _frames; }
    // Whether the frames run on the manual clock (they then need no pacing).
    bool Manual() const { return _manualClock != nullptr; }
    // Asked after every frame; returning true ends the loop.
    void StopWhen(std::function<bool()> condition) { _stopWhen = std::move(condition); }
    // Replaces the plain sleep between real-time frames (the window waits for its events instead).
    void WaitWith(Wait wait) { _wait = std::move(wait); }
    // How many times the loop slept between frames.
    std::int64_t Waits() const { return _waits; }

private:
    // One frame: the manual clock moved, the runtime's frame, the stop condition. Returns when the frame
    // started.
    double RunOneFrame();
    // Sleeps until `due` or, past half a frame, until input arrives.
    void WaitUntil(double frameStart, double due, double interval);
    void Sleep(double seconds);

    Runtime& _runtime;
    MainLoopOptions _options;
    ManualClock* _manualClock;
    std::function<bool()> _stopWhen;
    Wait _wait;
    std::int64_t _waits = 0;
    std::int64_t _frames = 0;
    bool _stopped = false;
};

}  // namespace Engine
