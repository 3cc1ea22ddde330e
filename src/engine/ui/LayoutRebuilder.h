#pragma once

namespace Engine {

class Node;

// Brings a subtree's rectangles and layout groups up to date at once, instead of at the next frame.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(Node* root);
};

}  // namespace Engine
