#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that wants to know when the pointer that went down over it starts to move.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
