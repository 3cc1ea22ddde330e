#pragma once

#include <vector>

#include "engine/core/HookHandle.h"

namespace Engine {
class Runtime;
}

// Keys for a test, typed where a window's keys arrive: in the platform events of the next frame, after
// the keyboard is reset for that frame.
class KeyPresses {
public:
    explicit KeyPresses(Engine::Runtime& runtime);

    // Down and up again within the next frame, as a quick press arrives from a window.
    void Tap(int keyCode);
    // Down from the next frame on, until released.
    void Hold(int keyCode);
    // The system's key repeat for a held key, in the next frame.
    void Repeat(int keyCode);
    void Release(int keyCode);

private:
    enum class Kind { Tap, Down, Repeat, Up };
    struct Pending {
        int key;
        Kind kind;
    };
    void Deliver();

    std::vector<Pending> _pending;
    Engine::HookHandle _hook;
};
