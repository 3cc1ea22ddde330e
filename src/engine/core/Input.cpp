/*
 * Forwards each static call to the keyboard of whichever runtime is current, looked up anew on
 * every call, so nothing is remembered here between runtimes. The queries answer false when there
 * is no runtime.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

namespace Engine {

bool Input::GetKeyDown(int keyCode) {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->Keyboard().GetKeyDown(keyCode);
}

bool Input::GetKeyDownOrRepeat(int keyCode) {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->Keyboard().GetKeyDownOrRepeat(keyCode);
}

bool Input::GetKey(int keyCode) {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->Keyboard().GetKey(keyCode);
}

bool Input::AnyKeyEvent() {
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr && runtime->Keyboard().AnyKeyEvent();
}

// The writers use Current() where the queries use CurrentOrNull(), so a runtime must exist before
// keys are reported.
void Input::PressKey(int keyCode) {
    Runtime::Current().Keyboard().PressKey(keyCode);
}

void Input::RepeatKey(int keyCode) {
    Runtime::Current().Keyboard().RepeatKey(keyCode);
}

void Input::ReleaseKey(int keyCode) {
    Runtime::Current().Keyboard().ReleaseKey(keyCode);
}

}  // namespace Engine
