#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that wants to know when the pointer leaves it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
