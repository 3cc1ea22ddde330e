#pragma once

namespace Engine {

// A component that places its node's children; run by the layout pass while it is enabled.
class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void ArrangeChildren() = 0;
};

}  // namespace Engine
