/*
 * Passes a click on only while the button is interactable, active and enabled.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (Interactable() && IsActiveAndEnabled()) {
        _onClick.Invoke();
    }
}

}  // namespace Engine
