#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that wants to know when the pointer moves onto it (or onto one of its children).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
