#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

class Node;

// What a pointer handler is told: positions are screen pixels with y = 0 at the bottom.
struct PointerEventData {
    Vector2 position;
    // Movement since the previous pointer event.
    Vector2 delta;
    Vector2 pressPosition;
    bool dragging = false;
    // The node the pointer is over (the topmost hit), or null.
    Node* hovered = nullptr;
    // The node that received the press, or null.
    Node* pressed = nullptr;
};

}  // namespace Engine
