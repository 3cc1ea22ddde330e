#include "engine/render/SpriteRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void SpriteRenderer::SetSprite(const Sprite* sprite) {
    Runtime::AssignVisual(_sprite, sprite);
}

void SpriteRenderer::SetColor(Color color) {
    Runtime::AssignVisual(_color, color);
}

void SpriteRenderer::SortingOrder(int value) {
    Runtime::AssignVisual(_sortingOrder, value);
}

// The renderer must exist for the sprite to be drawn.
void SpriteRenderer::Awake() {
    Runtime::Current().Extension<RenderSystem>();
}

}  // namespace Engine
