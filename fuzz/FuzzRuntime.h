#pragma once

#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

// The engine state the loaders and stores log into: one runtime for the whole run, the log captured
// (and emptied after every input) so that millions of inputs print nothing and keep nothing.
class FuzzRuntime {
public:
    static FuzzRuntime& Get() {
        static FuzzRuntime instance;
        return instance;
    }
    void EndInput() { Engine::Log::ClearCaptured(); }

private:
    FuzzRuntime() : _runtime(_clock) { Engine::Log::StartCapture(); }

    Engine::ManualClock _clock;
    Engine::Runtime _runtime;
};
