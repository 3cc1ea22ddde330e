#pragma once

#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class RectTransform;

// A value between a minimum and a maximum (0..1 by default), set by pressing or dragging along the
// slider from left to right. The fill rectangle's right anchor and the handle's anchors follow the value.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    void Value(float value);
    // Sets the value without telling the listeners.
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void Range(float minValue, float maxValue);
    float NormalizedValue() const;

    RectTransform* FillRect() const { return _fill; }
    void FillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handle; }
    void HandleRect(RectTransform* rect);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& eventData);

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    RectTransform* _fill = nullptr;
    RectTransform* _handle = nullptr;
    UiEvent<float> _onValueChanged;
};

}  // namespace Engine
