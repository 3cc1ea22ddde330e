#include "engine/ui/Text.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::atomic<std::uint64_t> nextTextId{1};
// Below this size on screen a text is not drawn at all.
constexpr float kSmallestDrawnFontPixels = 1.0f;
}  // namespace

Text::Text() : _id(nextTextId++) {
    RaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Runtime::MarkVisualChange();
    }
}

void Text::FontSize(float value) {
    Runtime::AssignVisual(_fontSize, std::max(value, 1.0f));
}

void Text::Style(FontStyle value) {
    Runtime::AssignVisual(_style, value);
}

void Text::Alignment(TextAnchor value) {
    Runtime::AssignVisual(_alignment, value);
}

void Text::Wrap(bool value) {
    Runtime::AssignVisual(_wrap, value);
}

void Text::AppendDraw(DrawList& frame, const CameraView& view) const {
    const Color color = DrawnColor();
    if (_text.empty() || color.a <= 0.0f) {
        return;
    }
    auto command = [&](const Placement& placement, Color drawn, std::uint64_t id) {
        DrawCommand draw;
        draw.kind = DrawKind::Text;
        draw.center = placement.center;
        draw.size = placement.size;
        draw.angle = placement.angle;
        draw.color = drawn;
        draw.textId = id;
        draw.text = _text;
        draw.fontPixels = _fontSize * placement.unitPixels;
        draw.markupScale = placement.unitPixels;
        draw.alignment = _alignment;
        draw.bold = _style == FontStyle::Bold || _style == FontStyle::BoldItalic;
        draw.italic = _style == FontStyle::Italic || _style == FontStyle::BoldItalic;
        draw.wrap = _wrap;
        draw.source = GetNode();
        frame.commands.push_back(draw);
    };
    // Shrunk below a readable pixel (a line scaled away to hide it) the text is gone; a rasteriser
    // asked for it anyway would draw a speck at its smallest size.
    const Placement placement = Place(view);
    if (_fontSize * placement.unitPixels < kSmallestDrawnFontPixels) {
        return;
    }
    if (const auto shadow = ActiveShadow(color)) {
        // The shadow is its own entry in the renderer's text cache, so the two never evict each other.
        command(Place(view, shadow->distance), shadow->color, _id | (std::uint64_t{1} << 63));
    }
    command(placement, color, _id);
}

}  // namespace Engine
