#pragma once

#include <set>

namespace Engine {

// The keyboard of one runtime: keys held, keys that went down during the current frame, and held keys
// the platform repeated during it (as a held key repeats in a text field). Key codes are the platform's
// key symbols (letters are their lower-case ASCII codes).
class InputState {
public:
    bool GetKeyDown(int keyCode) const { return _pressedThisFrame.contains(keyCode); }
    bool GetKeyDownOrRepeat(int keyCode) const {
        return GetKeyDown(keyCode) || _repeatedThisFrame.contains(keyCode);
    }
    bool GetKey(int keyCode) const { return _held.contains(keyCode); }
    // Whether any key went down or repeated during the current frame.
    bool AnyKeyEvent() const { return !_pressedThisFrame.empty() || !_repeatedThisFrame.empty(); }

    void PressKey(int keyCode) {
        if (!_held.contains(keyCode)) {
            _pressedThisFrame.insert(keyCode);
        }
        _held.insert(keyCode);
    }
    // A repeat of a key that is not held (its release came first) is stale and counts for nothing.
    void RepeatKey(int keyCode) {
        if (_held.contains(keyCode)) {
            _repeatedThisFrame.insert(keyCode);
        }
    }
    void ReleaseKey(int keyCode) { _held.erase(keyCode); }
    void BeginFrame() {
        _pressedThisFrame.clear();
        _repeatedThisFrame.clear();
    }

private:
    std::set<int> _pressedThisFrame;
    std::set<int> _repeatedThisFrame;
    std::set<int> _held;
};

}  // namespace Engine
