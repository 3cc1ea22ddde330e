/*
 * Works out a grid from the node's own rectangle, then sizes and places each laid-out child in it.
 * LayoutSubtree calls it after syncing that rectangle and before visiting the children, so they
 * are synced with their new places. Heights grow upwards, so rows are counted down from the top
 * edge.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void GridLayoutGroup::ArrangeChildren() {
    const RectTransform* own = GetNode()->GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = LaidOutChildren(*GetNode());
    if (children.empty()) {
        return;
    }
    const Rect area = own->GetRect();
    const float innerWidth = area.width - _padding.left - _padding.right;
    const float innerHeight = area.height - _padding.top - _padding.bottom;
    const float stepX = _cellSize.x + _spacing.x;
    const float stepY = _cellSize.y + _spacing.y;
    int columns = _columns;
    // The last column needs no spacing after it, so one spacing is added to the width before
    // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    if (columns <= 0) {
        columns = stepX > 0.0f ? static_cast<int>(std::floor((innerWidth + _spacing.x) / stepX)) : 1;
    }
    // Keeps one column when the area is narrower than a cell, and keeps the divisions below away
    // from zero.
    columns = std::max(columns, 1);
    const int count = static_cast<int>(children.size());
    // A single unfilled row is aligned by the cells it uses: two children in four columns span two
    // cells.
    const int used = std::min(columns, count);
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float gridWidth = static_cast<float>(used) * stepX - _spacing.x;
    const float gridHeight = static_cast<float>(rows) * stepY - _spacing.y;
    const float left = area.x + _padding.left + (innerWidth - gridWidth) * AnchorX(_alignment);
    const float top =
        area.y + area.height - _padding.top - (innerHeight - gridHeight) * (1.0f - AnchorY(_alignment));
    for (int i = 0; i < count; ++i) {
        RectTransform* child = children[static_cast<std::size_t>(i)];
        const int column = i % columns;
        const int row = i / columns;
        const float cellLeft = left + static_cast<float>(column) * stepX;
        const float cellBottom = top - static_cast<float>(row) * stepY - _cellSize.y;
        child->SetSize(_cellSize);
        const Vector2 pivot = child->Pivot();
        // The child is placed by its pivot: a cell starting at 110 and 100 wide with a pivot of
        // 0.5 gives 160.
        child->PlaceInParent({cellLeft + pivot.x * _cellSize.x, cellBottom + pivot.y * _cellSize.y});
    }
}

}  // namespace Engine
