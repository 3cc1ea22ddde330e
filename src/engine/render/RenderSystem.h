#pragma once

#include <functional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/HeadlessRenderBackend.h"

namespace Engine {

class Camera;

// Builds each frame's drawing in the render phase: the camera's background, the world sprites by
// sorting order (then farther before nearer, then hierarchy order), then the layers added by other
// modules (the interface canvases), and hands it to the back end.
class RenderSystem : public RuntimeExtension {
  public:
    using Layer = std::function<void(DrawList& frame, const CameraView& view)>;

    explicit RenderSystem(Runtime& runtime);

    // Null returns to the headless back end.
    void SetBackend(IRenderBackend* backend) { _backend = backend; }
    IRenderBackend& Backend() { return _backend != nullptr ? *_backend : _headless; }
    // What the last frame drew, whatever the back end.
    const DrawList& LastFrame() const { return _last; }

    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    Camera* MainCamera() const;
    // The main camera's view, or a camera at the origin showing five units up and down.
    CameraView MainView() const;

    DrawList BuildFrame() const;
    void RenderNow();

  private:
    Runtime& _runtime;
    IRenderBackend* _backend = nullptr;
    HeadlessRenderBackend _headless;
    std::vector<Camera*> _cameras;
    std::vector<Layer> _layers;
    DrawList _last;
};

}  // namespace Engine
