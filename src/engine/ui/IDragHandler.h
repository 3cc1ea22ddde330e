#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Implemented by a component that wants to know when the pointer that went down over it moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
