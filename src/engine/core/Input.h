#pragma once

#include <set>

namespace Engine {

// Keyboard state for the current frame. Key codes are the platform's key symbols (letters are their
// lower-case ASCII codes), so `Input::GetKeyDown('c')` asks for the C key.
class Input {
public:
    static bool GetKeyDown(int keyCode) { return _pressedThisFrame.contains(keyCode); }
    static bool GetKey(int keyCode) { return _held.contains(keyCode); }

    // Written by the platform layer.
    static void PressKey(int keyCode);
    static void ReleaseKey(int keyCode);
    static void BeginFrame() { _pressedThisFrame.clear(); }
    static void Reset();

private:
    static inline std::set<int> _pressedThisFrame;
    static inline std::set<int> _held;
};

}  // namespace Engine
