/*
 * Stores an image's sprite, type and fill, and turns them into draw commands in which the shadow
 * copy comes before the picture, so the picture is drawn over it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

namespace Engine {

void Image::SetSprite(const Sprite* sprite) {
    Runtime::AssignVisual(_sprite, sprite);
}

void Image::OverrideSprite(const Sprite* sprite) {
    Runtime::AssignVisual(_override, sprite);
}

void Image::Type(ImageType value) {
    Runtime::AssignVisual(_type, value);
}

void Image::FillAmount(float value) {
    // NaN and infinities become 0, which draws nothing, while 1.7 becomes 1. The finite test is
    // needed because clamp does not bring NaN into range.
    Runtime::AssignVisual(_fillAmount, std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f);
}

void Image::AppendDraw(DrawList& frame, const CameraView& view) const {
    const Color color = DrawnColor();
    if (color.a <= 0.0f || _fillAmount <= 0.0f) {
        return;
    }
    const Sprite* sprite = ActiveSprite();
    auto command = [&](const Placement& placement, Color drawn) {
        DrawCommand draw;
        draw.kind = DrawKind::Sprite;
        draw.sprite = sprite;
        draw.center = placement.center;
        draw.size = placement.size;
        draw.angle = placement.angle;
        draw.color = drawn;
        draw.fill = _fillAmount;
        // Slicing needs a sprite with a border; lacking either, a Sliced image is sent as an
        // unsliced one.
        draw.sliced = _type == ImageType::Sliced && sprite != nullptr && sprite->Border().Any();
        draw.sliceScale = placement.unitPixels;
        draw.source = GetNode();
        frame.commands.push_back(draw);
    };
    if (const auto shadow = ActiveShadow(color)) {
        command(Place(view, shadow->distance), shadow->color);
    }
    command(Place(view), color);
}

}  // namespace Engine
