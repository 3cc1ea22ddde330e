/*
 * Adds up the children's heights, resizes its own rectangle to that sum if asked, then walks down
 * from the top edge and places each child by its pivot.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void VerticalLayoutGroup::ArrangeChildren() {
    RectTransform* own = GetNode()->GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = LaidOutChildren(*GetNode());
    float content = _padding.top + _padding.bottom;
    for (std::size_t i = 0; i < children.size(); ++i) {
        content += children[i]->Size().y + (i > 0 ? _spacing : 0.0f);
    }
    if (_fitHeight) {
        const Vector2 size = own->Size();
        if (size.y != content) {
            own->SetSize({size.x, content});
        }
    }
    // Read after the possible resize, since the positions below depend on the new height.
    const Rect area = own->GetRect();
    const float innerWidth = area.width - _padding.left - _padding.right;
    const float innerHeight = area.height - _padding.top - _padding.bottom;
    const float stack = content - _padding.top - _padding.bottom;
    // y grows upwards. With y 0, height 100, padding 10 at both ends and content 60, 40 units are
    // spare: an AnchorY of 1 starts the stack at 90, 0.5 at 70 and 0 at 50.
    float top = area.y + area.height - _padding.top - (innerHeight - stack) * (1.0f - AnchorY(_alignment));
    for (RectTransform* child : children) {
        if (_controlWidth) {
            child->SetSize({innerWidth, child->Size().y});
        }
        // Taken after the width change, as left and the pivot offset need the final width.
        const Vector2 size = child->Size();
        const float left = area.x + _padding.left + (innerWidth - size.x) * AnchorX(_alignment);
        const Vector2 pivot = child->Pivot();
        child->PlaceInParent({left + pivot.x * size.x, top - size.y + pivot.y * size.y});
        top -= size.y + _spacing;
    }
}

void VerticalLayoutGroup::RebuildNow() {
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetNode());
}

}  // namespace Engine
