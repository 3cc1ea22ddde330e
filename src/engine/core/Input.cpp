#include "engine/core/Input.h"

namespace Engine {

void Input::PressKey(int keyCode) {
    if (!_held.contains(keyCode)) {
        _pressedThisFrame.insert(keyCode);
    }
    _held.insert(keyCode);
}

void Input::ReleaseKey(int keyCode) {
    _held.erase(keyCode);
}

void Input::Reset() {
    _pressedThisFrame.clear();
    _held.clear();
}

}  // namespace Engine
