/*
 * Filters a node's children down to those a layout group positions, testing each for a rectangle,
 * its own active flag and pending destruction; a childless parent gives an empty list.
 */
#include "engine/ui/ILayoutGroup.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::vector<RectTransform*> ILayoutGroup::LaidOutChildren(const Node& parent) {
    std::vector<RectTransform*> children;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Node* child = parent.Child(i);
        if (auto* rect = child->GetComponent<RectTransform>();
            rect != nullptr && child->ActiveSelf() && !child->IsDestroyed()) {
            children.push_back(rect);
        }
    }
    return children;
}

}  // namespace Engine
