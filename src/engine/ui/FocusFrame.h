#pragma once

namespace Engine {

class Node;
class RectTransform;

// The outline that shows where the keyboard is: an interface node (a RectTransform on a canvas of its
// own or any other) laid over a target control, a margin larger on every side. It follows the target's
// corners as drawn, so a control inside a scaled window or a slid row is framed where the player sees it.
class FocusFrame {
public:
    // Puts `frame` over `target` and shows it; a null target hides it.
    static void Cover(Node* frame, const RectTransform* target, float margin);
};

}  // namespace Engine
