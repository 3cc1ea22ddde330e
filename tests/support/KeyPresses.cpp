/*
 * Queues key events and hands them to the engine's input from a hook in the PlatformEvents phase.
 * Delivery keeps the order of the requests and then empties the queue, so each is sent once.
 */
#include "support/KeyPresses.h"

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

KeyPresses::KeyPresses(Engine::Runtime& runtime)
    : _hook(runtime.AddHook(Engine::FramePhase::PlatformEvents, [this] { Deliver(); })) {}

void KeyPresses::Tap(int keyCode) {
    _pending.push_back({keyCode, Kind::Tap});
}

void KeyPresses::Hold(int keyCode) {
    _pending.push_back({keyCode, Kind::Down});
}

void KeyPresses::Repeat(int keyCode) {
    _pending.push_back({keyCode, Kind::Repeat});
}

void KeyPresses::Release(int keyCode) {
    _pending.push_back({keyCode, Kind::Up});
}

void KeyPresses::Deliver() {
    for (const Pending& pending : _pending) {
        if (pending.kind == Kind::Repeat) {
            Engine::Input::RepeatKey(pending.key);
            continue;
        }
        // A Tap passes both checks and is pressed and released at once; Down passes only this one
        // and Up only the next.
        if (pending.kind != Kind::Up) {
            Engine::Input::PressKey(pending.key);
        }
        if (pending.kind != Kind::Down) {
            Engine::Input::ReleaseKey(pending.key);
        }
    }
    _pending.clear();
}
