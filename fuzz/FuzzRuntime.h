#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

// The engine state the loaders and stores log into: one runtime at a time, the log captured (and
// emptied after every input) so that millions of inputs print nothing and keep nothing. A target that
// needs the game to forget what it holds in memory starts a new run, as a new launch would.
class FuzzRuntime {
public:
    static FuzzRuntime& Get() {
        static FuzzRuntime instance;
        return instance;
    }
    void EndInput() { Engine::Log::ClearCaptured(); }
    void NewRun() {
        _runtime.reset();
        _runtime.emplace(_clock);
        Engine::Log::StartCapture();
    }

private:
    FuzzRuntime() { NewRun(); }

    Engine::ManualClock _clock;
    std::optional<Engine::Runtime> _runtime;
};
