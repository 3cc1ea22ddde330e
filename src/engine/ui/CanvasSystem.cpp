/*
 * Keeps the list of canvases and hooks two steps into the renderer: a layout pass that places and
 * sizes the interface, and a layer that draws it. Both steps, and the query for graphics, start
 * from Canvases(), which filters and sorts the list afresh on each call, so they agree on which
 * canvases count and in what order. The list holds plain pointers that are dereferenced on each
 * pass, so a canvas must be unregistered before it is freed.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Parents come before their children and siblings go in child order, so later graphics land on
// top. An inactive node cuts off its whole subtree, which is why checking each node's own flag is
// enough.
void CollectGraphics(const Node& node, std::vector<Graphic*>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) {
        return;
    }
    node.ForEachComponent<Graphic>([&out](Graphic* graphic) {
        if (graphic->Enabled()) {
            out.push_back(graphic);
        }
    });
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CollectGraphics(*node.Child(i), out);
    }
}
}  // namespace

CanvasSystem::CanvasSystem(Runtime& runtime) {
    RenderSystem& renderer = runtime.Extension<RenderSystem>();
    renderer.AddLayoutPass([this] { UpdateLayout(); });
    renderer.AddLayer([this](DrawList& frame, const CameraView& view) { Draw(frame, view); });
}

void CanvasSystem::Register(Canvas* canvas) {
    // A canvas listed twice would be laid out and drawn twice.
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) {
        _canvases.push_back(canvas);
    }
}

void CanvasSystem::Unregister(Canvas* canvas) {
    std::erase(_canvases, canvas);
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : _canvases) {
        // A canvas below another node is left out here; its graphics are still reached by walking
        // the tree of the root above it.
        if (canvas->GetNode()->Parent() == nullptr && canvas->IsActiveAndEnabled()) {
            roots.push_back(canvas);
        }
    }
    // Stable, so equal orders keep registration order: A(0), B(1000), C(0) become A, C, B.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}

void CanvasSystem::LayoutSubtree(Node& node) {
    // Hidden nodes are included here, unlike in the per-frame pass.
    LayoutSubtree(node, false);
}

void CanvasSystem::LayoutSubtree(Node& node, bool activeOnly) {
    if (node.IsDestroyed() || (activeOnly && !node.ActiveSelf())) {
        return;
    }
    // The order matters: the node's own rect is synced first, its groups then arrange the
    // children, and only afterwards are the children visited, with their new placement.
    if (auto* rect = node.GetComponent<RectTransform>()) {
        rect->Sync();
    }
    node.ForEachComponent<ILayoutGroup>([](ILayoutGroup* group) {
        if (dynamic_cast<const Component*>(group)->IsActiveAndEnabled()) {
            group->ArrangeChildren();
        }
    });
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        LayoutSubtree(*node.Child(i), activeOnly);
    }
}

void CanvasSystem::UpdateLayout() {
    const CameraView view = Runtime::Current().Extension<RenderSystem>().MainView();
    for (Canvas* canvas : Canvases()) {
        // Sizes the canvas to the screen before anything inside it is laid out.
        canvas->FollowCamera(view);
        // A hidden subtree is left as it is until it shows: showing it changes the picture, and the
        // pass that follows lays it out.
        LayoutSubtree(*canvas->GetNode(), true);
    }
}

std::vector<Graphic*> CanvasSystem::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (Canvas* canvas : Canvases()) {
        CollectGraphics(*canvas->GetNode(), graphics);
    }
    return graphics;
}

void CanvasSystem::Draw(DrawList& frame, const CameraView& view) {
    for (Graphic* graphic : GraphicsInDrawOrder()) {
        graphic->AppendDraw(frame, view);
    }
}

}  // namespace Engine
