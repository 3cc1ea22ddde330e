/*
 * Sizes and places a root canvas so that it fills the camera's view at a chosen distance. Awake
 * finds or adds the rect and registers with CanvasSystem; FollowCamera needs that rect, so it must
 * come later. A canvas under a parent node is left where it is.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// The smaller ratio wins, so the whole reference area fits: 1600 x 900 over 800 x 600 gives min(2,
// 1.5) = 1.5. The lower bound keeps FollowCamera from dividing by zero.
float Canvas::FitScale(float screenWidth, float screenHeight, Vector2 reference) {
    if (reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    return std::max(std::min(screenWidth / reference.x, screenHeight / reference.y), 1e-6f);
}

// Until Awake has run there is no rect, so the reference size stands in.
Vector2 Canvas::Size() const {
    return _rect != nullptr ? _rect->SizeDelta() : _reference;
}

void Canvas::Awake() {
    _rect = GetNode()->GetComponent<RectTransform>();
    if (_rect == nullptr) {
        _rect = GetNode()->AddComponent<RectTransform>();
    }
    if (GetNode()->Parent() == nullptr) {
        _rect->DrivenByCanvas(true);
        _rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    }
    Runtime::Current().Extension<CanvasSystem>().Register(this);
}

void Canvas::OnDestroy() {
    if (auto* system = Runtime::Current().FindExtension<CanvasSystem>()) {
        system->Unregister(this);
    }
}

void Canvas::FollowCamera(const CameraView& view) {
    if (GetNode()->Parent() != nullptr) {
        return;
    }
    const float width = static_cast<float>(view.pixelWidth);
    const float height = static_cast<float>(view.pixelHeight);
    _scaleFactor = FitScale(width, height, _reference);
    const Vector2 size{width / _scaleFactor, height / _scaleFactor};
    // Rect, position and scale are written only on a difference, so a still camera changes
    // nothing.
    if (!(_rect->SizeDelta() == size)) {
        _rect->SizeDelta(size);
    }
    // World units per canvas unit: the camera shows 2 x orthographic size over the canvas height.
    const float unit = 2.0f * view.orthographicSize / size.y;
    Node* node = GetNode();
    const Vector3 position{view.position.x, view.position.y, view.position.z + _planeDistance};
    if (!(node->LocalPosition() == position)) {
        node->LocalPosition(position);
    }
    const Vector3 scale{unit, unit, unit};
    if (!(node->LocalScale() == scale)) {
        node->LocalScale(scale);
    }
}

}  // namespace Engine
