/*
 * Owns the back end in use and keeps the render system pointed at its renderer. The hook's
 * callbacks look up _backend on each call, so a back end brought in by Use is pumped without a new
 * hook.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/NullPlatformBackend.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Platform::Platform(Runtime& runtime)
    : _runtime(runtime),
      _backend(std::make_unique<NullPlatformBackend>(runtime)),
      _pumpHook(runtime.AddHook(
          FramePhase::PlatformEvents, [this] { _backend->PumpEvents(); },
          [this] { return _backend->PumpIsIdle(); })) {}

Platform::~Platform() {
    // The renderer may outlive this extension; it must not keep drawing into a closed window.
    if (auto* renderer = _runtime.FindExtension<RenderSystem>()) {
        renderer->SetBackend(nullptr);
    }
}

void Platform::Use(std::unique_ptr<IPlatformBackend> backend) {
    if (backend == nullptr) {
        backend = std::make_unique<NullPlatformBackend>(_runtime);
    }
    RenderSystem& renderer = _runtime.Extension<RenderSystem>();
    // Detached first, because the assignment below destroys the old back end.
    renderer.SetBackend(nullptr);
    _backend = std::move(backend);
    renderer.SetBackend(_backend->Renderer());
}

}  // namespace Engine
