#pragma once

#include <set>

namespace Engine {

// The keyboard of one runtime: keys held, and keys that went down during the current frame. Key codes
// are the platform's key symbols (letters are their lower-case ASCII codes).
class InputState {
public:
    bool GetKeyDown(int keyCode) const { return _pressedThisFrame.contains(keyCode); }
    bool GetKey(int keyCode) const { return _held.contains(keyCode); }

    void PressKey(int keyCode) {
        if (!_held.contains(keyCode)) {
            _pressedThisFrame.insert(keyCode);
        }
        _held.insert(keyCode);
    }
    void ReleaseKey(int keyCode) { _held.erase(keyCode); }
    void BeginFrame() { _pressedThisFrame.clear(); }

private:
    std::set<int> _pressedThisFrame;
    std::set<int> _held;
};

}  // namespace Engine
