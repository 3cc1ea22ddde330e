#include "engine/render/SpriteRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    _sprite = sprite;
    Runtime::MarkVisualChange();
}

void SpriteRenderer::SetColor(Color color) {
    _color = color;
    Runtime::MarkVisualChange();
}

void SpriteRenderer::SortingOrder(int value) {
    _sortingOrder = value;
    Runtime::MarkVisualChange();
}

// The renderer must exist for the sprite to be drawn.
void SpriteRenderer::Awake() {
    Runtime::Current().Extension<RenderSystem>();
}

}  // namespace Engine
