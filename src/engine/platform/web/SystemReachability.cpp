#include "engine/platform/SystemReachability.h"

#include <emscripten.h>

namespace Engine {
namespace {

// clang-format off: JavaScript
// NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): emscripten's bridge to the page
EM_JS(int, PageIsOnline, (), { return typeof navigator == "undefined" || navigator.onLine ? 1 : 0; });
// clang-format on

// The browser's own idea of being online: false only when it knows it has no network at all.
class BrowserNetworkReachability final : public INetworkReachability {
public:
    bool IsReachable() override { return PageIsOnline() != 0; }
};

}  // namespace

std::unique_ptr<INetworkReachability> MakeSystemReachability() {
    return std::make_unique<BrowserNetworkReachability>();
}

}  // namespace Engine
