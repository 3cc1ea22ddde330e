#pragma once

namespace Engine {

class Runtime;
class SdlWindow;

// Reads the window's events (the platform back end calls it at the start of every frame): closing asks
// the runtime to quit, keys go to `Input`, the mouse and fingers drive the one pointer of the interface
// event system, resizes update the screen size and focus changes reach the components.
class SdlEventPump {
public:
    SdlEventPump(Runtime& runtime, SdlWindow& window) : _runtime(runtime), _window(window) {}
    void Pump();

private:
    Runtime& _runtime;
    SdlWindow& _window;
};

}  // namespace Engine
