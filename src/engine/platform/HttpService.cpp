/*
 * Ties the client to the runtime's frames: one hook callback polls it, the other tells whether
 * nothing is in flight.
 */
#include "engine/platform/HttpService.h"

namespace Engine {

HttpService::HttpService(Runtime& runtime) {
    _frameHook = runtime.AddHook(
        FramePhase::PlatformEvents, [this] { _client.Poll(); }, [this] { return _client.InFlight() == 0; });
}

HttpClient& HttpService::Current() {
    return Runtime::Current().Extension<HttpService>().Client();
}

}  // namespace Engine
