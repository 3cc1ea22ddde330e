#pragma once

namespace Engine {

// Keyboard state for the current frame: the current runtime's `InputState`, so
// `Input::GetKeyDown('c')` asks for the C key and `Input::GetKeyDown(KeyCode::Tab)` for Tab (see
// `KeyCode`). Without a runtime no key is down.
class Input {
public:
    static bool GetKeyDown(int keyCode);
    // Down this frame, or held and repeated by the platform this frame: for keys that step through
    // something (a focus, a slider) and keep stepping while held.
    static bool GetKeyDownOrRepeat(int keyCode);
    static bool GetKey(int keyCode);
    // Whether any key went down or repeated this frame: what keyboard focus waits for.
    static bool AnyKeyEvent();

    // Written by the platform layer.
    static void PressKey(int keyCode);
    static void RepeatKey(int keyCode);
    static void ReleaseKey(int keyCode);
};

}  // namespace Engine
