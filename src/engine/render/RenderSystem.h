#pragma once

#include <cstdint>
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
//
// A frame is drawn and presented only when something visible changed since the last one (the
// runtime's visual revision moved on): a still screen costs the game's updates and nothing more.
class RenderSystem : public RuntimeExtension {
public:
    using Layer = std::function<void(DrawList& frame, const CameraView& view)>;

    explicit RenderSystem(Runtime& runtime);

    // Null returns to the headless back end. The next frame is presented whatever changed.
    void SetBackend(IRenderBackend* backend) {
        _backend = backend;
        _stale = true;
    }
    IRenderBackend& Backend() { return _backend != nullptr ? *_backend : _headless; }
    // What the last frame drew, whatever the back end.
    const DrawList& LastFrame() const { return _last; }

    void AddLayer(Layer layer) { _layers.push_back(std::move(layer)); }
    // Work that brings the scene up to date before it is drawn (the interface layout). It runs in
    // every render phase that has a change, also when nothing is drawn.
    using LayoutPass = std::function<void()>;
    void AddLayoutPass(LayoutPass pass) { _layoutPasses.push_back(std::move(pass)); }
    // With the headless back end and this set, a changed frame is laid out but its drawing is not
    // listed: nobody would look at it. Tests that read LastFrame() leave it off.
    void SkipUnseenFrames(bool skip) { _skipUnseenFrames = skip; }

    void RegisterCamera(Camera* camera);
    void UnregisterCamera(Camera* camera);
    Camera* MainCamera() const;
    // The main camera's view, or a camera at the origin showing five units up and down.
    CameraView MainView() const;

    DrawList BuildFrame() const;
    // The render phase: draws and presents when the picture changed since the last present.
    void RenderNow();
    // Presents the next frame even if nothing changed (the window's picture was lost).
    void Invalidate() {
        _stale = true;
        Backend().PictureLost();
    }

    // Frames handed to the back end since the runtime started.
    std::uint64_t PresentedFrames() const { return _presented; }
    // Called after every present, with the number of frames presented so far.
    void OnPresented(std::function<void(std::uint64_t presented)> listener) {
        _onPresented = std::move(listener);
    }

    // Whether one command paints every pixel of a screen of that size with opaque pixels.
    static bool CoversScreen(const DrawCommand& command, int width, int height);

private:
    static void DropHiddenCommands(DrawList& frame);

    Runtime& _runtime;
    IRenderBackend* _backend = nullptr;
    HeadlessRenderBackend _headless;
    std::vector<Camera*> _cameras;
    void RunLayoutPasses() const;

    std::vector<Layer> _layers;
    std::vector<LayoutPass> _layoutPasses;
    bool _skipUnseenFrames = false;
    DrawList _last;
    bool _stale = true;
    std::uint64_t _presentedRevision = 0;
    std::uint64_t _presented = 0;
    std::function<void(std::uint64_t)> _onPresented;
    // Last, so the hook is removed before the rest of this object goes.
    HookHandle _frameHook;
};

}  // namespace Engine
