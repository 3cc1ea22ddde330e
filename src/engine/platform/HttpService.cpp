#include "engine/platform/HttpService.h"

namespace Engine {

HttpService::HttpService(Runtime& runtime) {
    runtime.AddHook(FramePhase::PlatformEvents, [this] { _client.Poll(); });
}

HttpClient& HttpService::Current() {
    return Runtime::Current().Extension<HttpService>().Client();
}

}  // namespace Engine
