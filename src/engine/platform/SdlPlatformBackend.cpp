/*
 * Joins a runtime to an SDL window: Open makes the window first and builds the back end around it
 * only if that worked.
 */
#include "engine/platform/SdlPlatformBackend.h"

#include "engine/render/SdlRenderBackend.h"

namespace Engine {

std::unique_ptr<SdlPlatformBackend> SdlPlatformBackend::Open(Runtime& runtime, const WindowOptions& options,
                                                             std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
    if (window == nullptr) {
        // The window's Open was given `error` for the reason.
        return nullptr;
    }
    return std::unique_ptr<SdlPlatformBackend>(new SdlPlatformBackend(runtime, std::move(window)));
}

IRenderBackend* SdlPlatformBackend::Renderer() {
    // Never null, unlike the null back end's; the window provides it.
    return &_window->Backend();
}

std::string SdlPlatformBackend::RendererDescription() const {
    return _window->RendererName() + " (" + _window->RendererReason() + ")";
}

}  // namespace Engine
