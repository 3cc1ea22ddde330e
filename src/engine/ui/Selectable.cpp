/*
 * Derives a control's state from its interactable, held and hovered flags and shows it as a tint
 * on the target graphic. Setters and pointer handlers change one input and call Refresh, which
 * picks the state for ShowState to record and apply.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::Awake() {
    if (_target == nullptr) {
        _target = GetNode()->GetComponent<Graphic>();
    }
    Refresh();
}

void Selectable::Interactable(bool value) {
    _interactable = value;
    Refresh();
}

void Selectable::TargetGraphic(Graphic* graphic) {
    // Without this reset the graphic being let go would keep the tint of the last state, such as
    // the half-transparent disabled one.
    if (_target != nullptr && _target != graphic) {
        _target->Tint(Color::White());
    }
    _target = graphic;
    Refresh();
}

void Selectable::Colors(const ColorBlock& colors) {
    _colors = colors;
    Refresh();
}

void Selectable::ShowState(SelectionState state) {
    // Recorded even without a target, so State() still answers. The next Refresh replaces a state
    // shown directly.
    _state = state;
    if (_target == nullptr) {
        return;
    }
    switch (state) {
        case SelectionState::Normal:
            _target->Tint(_colors.normal);
            break;
        case SelectionState::Highlighted:
            _target->Tint(_colors.highlighted);
            break;
        case SelectionState::Pressed:
            _target->Tint(_colors.pressed);
            break;
        case SelectionState::Disabled:
            _target->Tint(_colors.disabled);
            break;
    }
}

// The order is the priority: held and hovered together show Pressed. The flags are still tracked
// while disabled, so a hovered control turns Highlighted as soon as it is enabled.
void Selectable::Refresh() {
    if (!_interactable) {
        ShowState(SelectionState::Disabled);
    } else if (_held) {
        ShowState(SelectionState::Pressed);
    } else if (_hovered) {
        ShowState(SelectionState::Highlighted);
    } else {
        ShowState(SelectionState::Normal);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _held = true;
    Refresh();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _held = false;
    Refresh();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _hovered = true;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _hovered = false;
    Refresh();
}

}  // namespace Engine
