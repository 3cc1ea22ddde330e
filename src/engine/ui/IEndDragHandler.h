#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that wants to know when the pointer that went down over it comes up (also when
// it never moved).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
