#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {
struct WorldSprite {
    const SpriteRenderer* renderer;
    int order;
    float z;
    std::size_t index;
};

// An inactive or destroyed node ends the walk here, so its children are left out too.
void CollectSprites(const Node& node, std::vector<WorldSprite>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    node.ForEachComponent<SpriteRenderer>([&](const SpriteRenderer* renderer) {
        if (renderer->Enabled() && renderer->GetSprite() != nullptr && renderer->GetColor().a > 0.0f) {
            // The size before the push serves as the sprite's place in tree order, parents before
            // children, and later breaks ties in the sort.
            out.push_back({renderer, renderer->SortingOrder(), node.Position().z, out.size()});
        }
    });
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectSprites(*node.Child(i), out);
    }
}
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : _runtime(runtime) {
    // The second callback is true when there is nothing new to draw. It mirrors the early return
    // in RenderNow, so the two conditions must change together.
    _frameHook = runtime.AddHook(
        FramePhase::Render, [this] { RenderNow(); },
        [this] { return !_stale && Runtime::VisualRevision() == _presentedRevision; });
}

void RenderSystem::RegisterCamera(Camera* camera) {
    // Registering again keeps the camera's first place, which matters because MainCamera takes the
    // first active one in the list.
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) {
        _cameras.push_back(camera);
    }
}

void RenderSystem::UnregisterCamera(Camera* camera) {
    std::erase(_cameras, camera);
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : _cameras) {
        if (camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return nullptr;
}

CameraView RenderSystem::MainView() const {
    if (const Camera* camera = MainCamera()) {
        return camera->View();
    }
    // With no active camera the default position and size apply, but the real screen size is still
    // needed for the frame.
    CameraView view;
    view.pixelWidth = Screen::Width();
    view.pixelHeight = Screen::Height();
    return view;
}

DrawList RenderSystem::BuildFrame() const {
    DrawList frame;
    const CameraView view = MainView();
    frame.width = view.pixelWidth;
    frame.height = view.pixelHeight;
    if (const Camera* camera = MainCamera()) {
        frame.clear = camera->BackgroundColor();
        frame.background = camera->BackgroundSprite();
    }

    std::vector<WorldSprite> sprites;
    for (const auto& root : _runtime.Roots()) {
        CollectSprites(*root, sprites);
    }
    // Lower sorting order is drawn first, then larger z, which is farther from a camera looking
    // along +z. At equal order, z = 5 is drawn before z = 1 and ends up beneath it.
    std::stable_sort(sprites.begin(), sprites.end(), [](const WorldSprite& a, const WorldSprite& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.z != b.z) {
            return a.z > b.z;
        }
        return a.index < b.index;
    });
    const float ppu = view.PixelsPerUnit();
    for (const WorldSprite& entry : sprites) {
        const Node& node = *entry.renderer->GetNode();
        const Sprite& sprite = *entry.renderer->GetSprite();
        const Vector3 scale = node.LossyScale();
        DrawCommand command;
        command.sprite = &sprite;
        command.source = &node;
        const Vector3 screen = view.WorldToScreen(node.Position());
        command.center = {screen.x, screen.y};
        // World size times node scale times pixels per unit: a sprite 2 units wide at scale 1.5
        // and 96 pixels per unit is 288 pixels wide.
        command.size = {sprite.WorldWidth() * scale.x * ppu, sprite.WorldHeight() * scale.y * ppu};
        command.angle = node.EulerAngles().z;
        command.color = entry.renderer->GetColor();
        frame.commands.push_back(command);
    }
    // Layout comes before the layers so that they draw from settled positions; what they append
    // lands on top of the sprites.
    RunLayoutPasses();
    for (const Layer& layer : _layers) {
        layer(frame, view);
    }
    // Must follow the layers, since a panel one of them adds can hide the sprites.
    DropHiddenCommands(frame);
    return frame;
}

void RenderSystem::RunLayoutPasses() const {
    for (const LayoutPass& pass : _layoutPasses) {
        pass();
    }
}

bool RenderSystem::CoversScreen(const DrawCommand& command, int width, int height) {
    const bool covers = command.kind == DrawKind::Sprite && command.color.a >= 1.0f && command.fill >= 1.0f &&
                        NormalizeAngle(command.angle) == 0.0f &&
                        command.center.x - command.size.x * 0.5f <= 0.0f &&
                        command.center.y - command.size.y * 0.5f <= 0.0f &&
                        command.center.x + command.size.x * 0.5f >= static_cast<float>(width) &&
                        command.center.y + command.size.y * 0.5f >= static_cast<float>(height);
    // Asked last: a picture still to be painted is painted to answer it.
    return covers && (command.sprite == nullptr || command.sprite->IsOpaque());
}

// A full-screen opaque panel (the main menu over the table) hides everything drawn before it; those
// commands would cost the renderer a whole screen of pixels for nothing.
void RenderSystem::DropHiddenCommands(DrawList& frame) {
    // Searching from the end finds the topmost covering command. If it is at index 6 of 10, the
    // first six go and it becomes the first of the four left.
    for (std::size_t i = frame.commands.size(); i-- > 0;) {
        if (CoversScreen(frame.commands[i], frame.width, frame.height)) {
            frame.commands.erase(frame.commands.begin(),
                                 frame.commands.begin() + static_cast<std::ptrdiff_t>(i));
            frame.background = nullptr;
            return;
        }
    }
}

void RenderSystem::RenderNow() {
    if (!_stale && Runtime::VisualRevision() == _presentedRevision) {
        return;
    }
    if (_skipUnseenFrames && _backend == nullptr) {
        // Nothing shows the picture: the interface is laid out as for a drawn frame (the game reads
        // where things are) but no drawing is listed.
        RunLayoutPasses();
    } else if (Runtime::Current().Scenes().HasPendingLoad()) {
        // The frame ends in loading another scene, which the next frame shows: this picture would only
        // flash (at start, the boot's in place of the menu). It stays to be drawn.
        return;
    } else {
        _last = BuildFrame();
    }
    // Read after building: the canvases lay themselves out while they draw, and those moves are in
    // this picture already.
    _presentedRevision = Runtime::VisualRevision();
    _stale = false;
    if (!_skipUnseenFrames || _backend != nullptr) {
        Backend().Submit(_last);
    }
    ++_presented;
    if (_onPresented) {
        _onPresented(_presented);
    }
}

}  // namespace Engine
