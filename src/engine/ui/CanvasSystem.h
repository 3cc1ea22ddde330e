#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Canvas;
class Graphic;
class Node;

// Keeps the canvases in place and laid out, and draws them after the world: canvases by sorting order,
// each in hierarchy order (a parent before its children, earlier siblings first).
class CanvasSystem : public RuntimeExtension {
public:
    explicit CanvasSystem(Runtime& runtime);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Root canvases in drawing order.
    std::vector<Canvas*> Canvases() const;

    // Canvases follow the main camera and every rectangle and layout group is brought up to date.
    void UpdateLayout();
    // The drawable, visible graphics in drawing order (the last one is on top).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    // Lays out one subtree at once: rectangles parent first, then the enabled layout groups.
    static void LayoutSubtree(Node& node);

private:
    // `activeOnly` leaves out the subtrees under an inactive node.
    static void LayoutSubtree(Node& node, bool activeOnly);
    void Draw(DrawList& frame, const CameraView& view);

    std::vector<Canvas*> _canvases;
};

}  // namespace Engine
