#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// A control that runs its click callbacks when it is clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace Engine
