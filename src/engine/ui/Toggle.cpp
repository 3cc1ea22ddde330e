/*
 * A click and both setters end in Set, which stores the value and redraws before it tells the
 * listeners, so a callback finds the switch already in its new position.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Toggle::IsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::GraphicNode(Node* node) {
    _graphic = node;
    UpdateVisuals();
}

void Toggle::Knob(RectTransform* knob) {
    _knob = knob;
    UpdateVisuals();
}

// The visuals are refreshed even for an unchanged value, but listeners hear only real changes, so
// one that sets the same value again cannot start a loop.
void Toggle::Set(bool value, bool notify) {
    const bool changed = value != _isOn;
    _isOn = value;
    UpdateVisuals();
    if (changed && notify) {
        _onValueChanged.Invoke(_isOn);
    }
}

void Toggle::UpdateVisuals() {
    if (_graphic != nullptr) {
        _graphic->SetActive(_isOn);
    }
    if (_knob != nullptr) {
        const float x = _isOn ? 1.0f : 0.0f;
        _knob->SetAnchors({x, 0.5f}, {x, 0.5f}, {x, 0.5f});
        _knob->AnchoredPosition({0.0f, 0.0f});
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (Interactable() && IsActiveAndEnabled()) {
        Set(!_isOn, true);
    }
}

}  // namespace Engine
