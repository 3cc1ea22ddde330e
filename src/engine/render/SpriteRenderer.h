#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

class Sprite;

// Draws a sprite in the world at its node: centred on the node's position, turned by its world z angle
// and scaled by its lossy scale. Lower sorting orders draw first.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : _sprite(sprite) {}

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    int SortingOrder() const { return _sortingOrder; }
    void SortingOrder(int value);

    void Awake() override;

private:
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
    int _sortingOrder = 0;
};

}  // namespace Engine
