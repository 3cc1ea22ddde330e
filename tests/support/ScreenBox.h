#pragma once

#include <initializer_list>
#include <ostream>
#include <string>

#include "engine/core/Vector2.h"

namespace Engine {
class Node;
}  // namespace Engine

// Where the window tests find things on screen: boxes in screen pixels counted as the engine does,
// y up from the bottom of the window, seen through the main camera of the current runtime.
struct ScreenBox {
    float left, bottom, right, top;
};

// The smallest box around the points.
ScreenBox BoxAround(std::initializer_list<Engine::Vector2> points);
// An interface node's rectangle as it is drawn.
ScreenBox BoxOnScreen(const Engine::Node* node);

// Wholly inside the window (its edges count as inside).
bool InsideWindow(const ScreenBox& box);
// Wholly outside the window: not one pixel of it shows.
bool OutsideWindow(const ScreenBox& box);
// Strictly inside the window.
bool InsideWindow(Engine::Vector2 point);

bool Encloses(const ScreenBox& outer, const ScreenBox& inner);
bool Overlap(const ScreenBox& a, const ScreenBox& b);

// "left..right x bottom..top", for a failure's message.
std::string ToString(const ScreenBox& box);
std::ostream& operator<<(std::ostream& out, const ScreenBox& box);
