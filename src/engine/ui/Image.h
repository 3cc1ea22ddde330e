#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

enum class ImageType { Simple, Sliced };

// A picture filling its rectangle. Without a sprite it is a plain rectangle of its colour. Sliced
// images keep their sprite's border at its size in canvas units while the middle stretches. The fill
// amount draws only that share of the width, from the left.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(const Sprite* sprite) : _sprite(sprite) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    // Shown instead of the sprite while set.
    const Sprite* OverrideSprite() const { return _override; }
    void OverrideSprite(const Sprite* sprite);
    const Sprite* ActiveSprite() const { return _override != nullptr ? _override : _sprite; }

    ImageType Type() const { return _type; }
    void Type(ImageType value);
    float FillAmount() const { return _fillAmount; }
    void FillAmount(float value);

    void AppendDraw(DrawList& frame, const CameraView& view) const override;

private:
    const Sprite* _sprite = nullptr;
    const Sprite* _override = nullptr;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1.0f;
};

}  // namespace Engine
