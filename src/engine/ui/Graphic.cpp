/*
 * Holds the state shared by drawable interface elements and works out the colour, screen placement
 * and shadow that subclasses need to draw themselves. Colours change through
 * Runtime::AssignVisual, while the hit flag has its own counter, which EventSystem compares before
 * reusing a raycast. Place needs the rectangle that Awake finds or adds, so Awake has to run
 * first.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace Engine {

void Graphic::RaycastTarget(bool value) {
    // Setting the same value again leaves the counter alone, so a remembered raycast stays usable.
    if (_raycastTarget != value) {
        _raycastTarget = value;
        ++_raycastTargetRevision;
    }
}

void Graphic::Awake() {
    _rect = GetNode()->GetComponent<RectTransform>();
    if (_rect == nullptr) {
        _rect = GetNode()->AddComponent<RectTransform>();
    }
}

void Graphic::SetColor(Color color) {
    Runtime::AssignVisual(_color, color);
}

void Graphic::SetAlpha(float alpha) {
    SetColor(_color.WithAlpha(alpha));
}

void Graphic::Tint(Color tint) {
    Runtime::AssignVisual(_tint, tint);
}

Color Graphic::DrawnColor() const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

Graphic::Placement Graphic::Place(const CameraView& view, Vector2 localOffset) const {
    const Node* node = GetNode();
    const Engine::Rect rect = _rect->GetRect();
    const Vector2 centre = rect.Center() + localOffset;
    const Vector3 screen = view.WorldToScreen(node->TransformPoint({centre.x, centre.y, 0.0f}));
    const Vector3 scale = node->LossyScale();
    const float ppu = view.PixelsPerUnit();
    Placement placement;
    placement.center = {screen.x, screen.y};
    // Local units become pixels through scale and camera: a width of 200 at scale 0.01 and 100
    // pixels per unit is 200 pixels. A negative scale keeps its sign here, while unitPixels drops
    // it.
    placement.size = {rect.width * scale.x * ppu, rect.height * scale.y * ppu};
    placement.angle = node->EulerAngles().z;
    placement.unitPixels = std::fabs(scale.y) * ppu;
    return placement;
}

std::optional<Graphic::ShadowPass> Graphic::ActiveShadow(Color drawn) const {
    const Shadow* shadow = GetNode()->GetComponent<Shadow>();
    if (shadow == nullptr || !shadow->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    Color shade = shadow->EffectColor();
    // The two alphas multiply: a shadow of 0.5 under a graphic drawn at 0.5 comes out at 0.25.
    shade.a *= drawn.a;
    return ShadowPass{shadow->EffectDistance(), shade};
}

}  // namespace Engine
