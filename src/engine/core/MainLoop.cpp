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
    std::int64_t frames = 0;
    while (!_runtime.QuitRequested() && (_options.maxFrames < 0 || frames < _options.maxFrames)) {
        if (_manualClock != nullptr) {
            _manualClock->Advance(_options.manualFrameSeconds);
        }
        const double frameStart = _runtime.Clock().Now();
        _runtime.RunFrame();
        ++frames;
        if (_stopWhen && _stopWhen()) {
            break;
        }
        if (_manualClock == nullptr && _runtime.Clock().IsRealTime() && Time::TargetFrameRate() > 0) {
            const double due = frameStart + 1.0 / Time::TargetFrameRate();
            const double remaining = due - _runtime.Clock().Now();
            if (remaining > 0.0) {
                if (_wait) {
                    _wait(remaining);
                } else {
                    std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
                }
            }
        }
    }
    return frames;
}

}  // namespace Engine
