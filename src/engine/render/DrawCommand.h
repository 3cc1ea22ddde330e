#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace Engine {

class Sprite;

enum class DrawKind { Sprite, Text };

// One thing to draw, already placed on the screen: pixels with y = 0 at the bottom, angles counter-
// clockwise in degrees about the centre.
struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    Vector2 center;
    Vector2 size;
    float angle = 0.0f;
    Color color = Color::White();
    // Which node asked for it (tests and debugging only; may be gone by the time it is read).
    const void* source = nullptr;

    // Sprites. A null sprite is a plain rectangle of colour.
    const Sprite* sprite = nullptr;
    // Share of the width that is drawn, from the left edge.
    float fill = 1.0f;
    // Nine-sliced: the sprite's border keeps its size, `sliceScale` screen pixels per sprite pixel.
    bool sliced = false;
    float sliceScale = 1.0f;

    // Text: `text` is the markup; `textId` and `textRevision` let a back end keep the rendered text.
    std::uint64_t textId = 0;
    std::string text;
    float fontPixels = 0.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool italic = false;
    bool wrap = true;
    // Screen pixels per unit of a size given in the markup (<size=N>).
    float markupScale = 1.0f;
};

}  // namespace Engine
