/*
 * Measures interface nodes in window pixels and compares the resulting boxes. A node's four world
 * corners go through the current runtime's main camera, and the smallest box around the projected
 * points stands for the node. The window checks read the engine's screen size at the time of the
 * call, so a box measured before a size change is judged against the new size.
 */
#include "support/ScreenBox.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

ScreenBox BoxAround(std::initializer_list<Engine::Vector2> points) {
    // Starts inside out so that the first point replaces all four sides: the single point (3, 7)
    // gives 3, 7, 3, 7. With no points, this inverted box is returned as it is.
    ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Engine::Vector2& p : points) {
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

ScreenBox BoxOnScreen(const Engine::Node* node) {
    Engine::Vector3 corners[4];
    node->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    Engine::Vector2 onScreen[4];
    for (int i = 0; i < 4; ++i) {
        const Engine::Vector3 p = view.WorldToScreen(corners[i]);
        onScreen[i] = {p.x, p.y};
    }
    return BoxAround({onScreen[0], onScreen[1], onScreen[2], onScreen[3]});
}

bool InsideWindow(const ScreenBox& box) {
    return box.left >= 0.0f && box.bottom >= 0.0f &&
           box.right <= static_cast<float>(Engine::Screen::Width()) &&
           box.top <= static_cast<float>(Engine::Screen::Height());
}

bool OutsideWindow(const ScreenBox& box) {
    // Touching an edge already counts as outside: in a window 720 wide, a box whose left is 720
    // shows nothing.
    return box.right <= 0.0f || box.top <= 0.0f || box.left >= static_cast<float>(Engine::Screen::Width()) ||
           box.bottom >= static_cast<float>(Engine::Screen::Height());
}

bool InsideWindow(Engine::Vector2 point) {
    return point.x > 0.0f && point.y > 0.0f && point.x < static_cast<float>(Engine::Screen::Width()) &&
           point.y < static_cast<float>(Engine::Screen::Height());
}

bool Encloses(const ScreenBox& outer, const ScreenBox& inner) {
    return outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
           outer.top >= inner.top;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    // Boxes that share only an edge, such as 0..10 and 10..20, do not overlap.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::string ToString(const ScreenBox& box) {
    return std::to_string(box.left) + ".." + std::to_string(box.right) + " x " + std::to_string(box.bottom) +
           ".." + std::to_string(box.top);
}

std::ostream& operator<<(std::ostream& out, const ScreenBox& box) {
    return out << ToString(box);
}
