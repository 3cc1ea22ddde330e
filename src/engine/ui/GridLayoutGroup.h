#pragma once

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"

namespace Engine {

// Places the active children of its node in cells of a grid, row by row from the upper left, each child
// sized to a cell. With a column count of 0 as many columns fit as the width allows. Switched off
// (disabled), it leaves the children where they are.
class GridLayoutGroup : public Component, public ILayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void CellSize(Vector2 value) { Runtime::AssignVisual(_cellSize, value); }
    Vector2 Spacing() const { return _spacing; }
    void Spacing(Vector2 value) { Runtime::AssignVisual(_spacing, value); }
    int ConstraintCount() const { return _columns; }
    void ConstraintCount(int columns) { Runtime::AssignVisual(_columns, columns); }
    RectOffset Padding() const { return _padding; }
    void Padding(RectOffset value) { Runtime::AssignVisual(_padding, value); }
    TextAnchor ChildAlignment() const { return _alignment; }
    void ChildAlignment(TextAnchor value) { Runtime::AssignVisual(_alignment, value); }

    void ArrangeChildren() override;

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    int _columns = 0;
    RectOffset _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace Engine
