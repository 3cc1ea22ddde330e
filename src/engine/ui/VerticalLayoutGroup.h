#pragma once

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"

namespace Engine {

// Stacks the active children of its node from the top, `Spacing` apart, each keeping its height.
// It can stretch the children to its width, and grow or shrink its own height to fit them.
class VerticalLayoutGroup : public Component, public ILayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void Spacing(float value) { Runtime::AssignVisual(_spacing, value); }
    RectOffset Padding() const { return _padding; }
    void Padding(RectOffset value) { Runtime::AssignVisual(_padding, value); }
    TextAnchor ChildAlignment() const { return _alignment; }
    void ChildAlignment(TextAnchor value) { Runtime::AssignVisual(_alignment, value); }
    bool ControlChildWidth() const { return _controlWidth; }
    void ControlChildWidth(bool value) { Runtime::AssignVisual(_controlWidth, value); }
    bool FitHeightToContent() const { return _fitHeight; }
    void FitHeightToContent(bool value) { Runtime::AssignVisual(_fitHeight, value); }

    void ArrangeChildren() override;
    // Lays out this group and everything below it at once.
    void RebuildNow();

private:
    float _spacing = 0.0f;
    RectOffset _padding;
    TextAnchor _alignment = TextAnchor::UpperCenter;
    bool _controlWidth = false;
    bool _fitHeight = false;
};

}  // namespace Engine
