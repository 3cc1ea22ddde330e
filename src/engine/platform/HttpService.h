#pragma once

#include "engine/core/Runtime.h"
#include "engine/platform/HttpClient.h"

namespace Engine {

// The runtime's HTTP client, polled at the start of every frame (with the other platform events), so
// answers reach the game on the main thread between frames' updates. Destroyed with the runtime, after
// the world, which cancels what is still in flight: nothing answers into a game that has shut down.
class HttpService final : public RuntimeExtension {
public:
    explicit HttpService(Runtime& runtime);

    static HttpClient& Current();
    HttpClient& Client() { return _client; }

private:
    HttpClient _client;
    // Last, so the hook is removed before the rest of this object goes.
    HookHandle _frameHook;
};

}  // namespace Engine
