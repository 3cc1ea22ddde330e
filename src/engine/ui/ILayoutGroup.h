#pragma once

#include <vector>

namespace Engine {

class Node;
class RectTransform;

// A component that places its node's children; run by the layout pass while it is enabled.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void ArrangeChildren() = 0;

protected:
    // The children a layout places: active, not being destroyed, with a rectangle; in child order.
    static std::vector<RectTransform*> LaidOutChildren(const Node& parent);
};

}  // namespace Engine
