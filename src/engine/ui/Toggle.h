#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Node;
class RectTransform;

// An on/off switch flipped by a click. Its graphic node is shown while it is on; an optional knob
// slides to the right end when on and to the left end when off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void IsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Node* GraphicNode() const { return _graphic; }
    void GraphicNode(Node* node);
    RectTransform* Knob() const { return _knob; }
    void Knob(RectTransform* knob);

    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    void UpdateVisuals();

    bool _isOn = false;
    Node* _graphic = nullptr;
    RectTransform* _knob = nullptr;
    UiEvent<bool> _onValueChanged;
};

}  // namespace Engine
