#include "engine/core/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

MainLoop::MainLoop(Runtime& runtime, MainLoopOptions options, ManualClock* manualClock)
    : _runtime(runtime), _options(options), _manualClock(manualClock) {}

std::int64_t MainLoop::Run() {
    double due = -1.0;
    while (!Finished()) {
        const double frameStart = RunOneFrame();
        if (_stopped) {
            break;
        }
        if (_manualClock == nullptr && _runtime.Clock().IsRealTime() && Time::TargetFrameRate() > 0) {
            const double interval = 1.0 / Time::TargetFrameRate();
            // Frames keep a steady cadence: one that starts a little late does not push back the ones
            // after it. A frame started early (input woke the loop) or one that fell a whole frame
            // behind starts the cadence again from itself.
            due += interval;
            if (due < frameStart || due > frameStart + interval) {
                due = frameStart + interval;
            }
            WaitUntil(frameStart, due, interval);
        }
    }
    return _frames;
}

bool MainLoop::Step() {
    if (Finished()) {
        return false;
    }
    RunOneFrame();
    return !Finished();
}

bool MainLoop::Finished() const {
    return _stopped || _runtime.QuitRequested() || (_options.maxFrames >= 0 && _frames >= _options.maxFrames);
}

double MainLoop::RunOneFrame() {
    if (_manualClock != nullptr) {
        _manualClock->Advance(_options.manualFrameSeconds);
    }
    const double frameStart = _runtime.Clock().Now();
    if (_manualClock != nullptr && _options.skipIdleFrames) {
        _runtime.RunFrameUnlessIdle();
    } else {
        _runtime.RunFrame();
    }
    ++_frames;
    _stopped = _stopWhen && _stopWhen();
    return frameStart;
}

void MainLoop::WaitUntil(double frameStart, double due, double interval) {
    IClock& clock = _runtime.Clock();
    double remaining = due - clock.Now();
    if (remaining <= 0.0) {
        return;
    }
    ++_waits;
    if (!_wait) {
        Sleep(remaining);
        return;
    }
    if (!_wait(remaining)) {
        return;
    }
    // Input is waiting: handle it soon, but never more often than twice the frame rate, so a stream of
    // pointer moves cannot spin the loop.
    const double earliest = frameStart + interval / 2.0;
    remaining = earliest - clock.Now();
    if (remaining > 0.0) {
        Sleep(remaining);
    }
}

void MainLoop::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace Engine
