/*
 * Keeps a value inside a range, maps pointer positions onto it and shows it through the anchors of
 * the fill and handle. Value changes go through Set, which clamps, updates the visuals and only
 * then notifies, so listeners find the slider already in its new state.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::Value(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Range(float minValue, float maxValue) {
    _min = minValue;
    // std::clamp needs ordered bounds, so Range(5, 2) becomes 5 to 5. Setting the value again
    // pulls it into the new range and notifies if that changed it.
    _max = std::max(maxValue, minValue);
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of a division by zero.
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

void Slider::FillRect(RectTransform* rect) {
    _fill = rect;
    UpdateVisuals();
}

void Slider::HandleRect(RectTransform* rect) {
    _handle = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = std::isfinite(value) ? std::clamp(value, _min, _max) : _min;
    const bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    if (changed && notify) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (_fill != nullptr) {
        // Just the horizontal anchors move: at 50 in a range of 0 to 200, the fill spans 0 to 0.25
        // and both handle anchors sit at 0.25.
        _fill->AnchorMin({0.0f, _fill->AnchorMin().y});
        _fill->AnchorMax({t, _fill->AnchorMax().y});
    }
    if (_handle != nullptr) {
        _handle->AnchorMin({t, _handle->AnchorMin().y});
        _handle->AnchorMax({t, _handle->AnchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!Interactable()) {
        return;
    }
    auto* rect = GetNode()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // The track is the slider's own rectangle; the pointer's place along it, in the node's space.
    const CameraView view = Runtime::Current().Extension<RenderSystem>().MainView();
    const Vector3 world = view.ScreenToWorld({eventData.position.x, eventData.position.y, 0.0f});
    const Vector3 local = GetNode()->InverseTransformPoint(world);
    const Rect r = rect->GetRect();
    if (r.width <= 0.0f) {
        return;
    }
    // Clamping lets a drag run past the track and hold the end value. With r.x = -80 and a width
    // of 160, a local x of 0 gives 0.5.
    const float t = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    Set(_min + (_max - _min) * t, true);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace Engine
