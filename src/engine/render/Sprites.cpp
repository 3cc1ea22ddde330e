/*
 * Passes each call on to the sprite library of the current runtime, so callers need not hold a
 * runtime or a library themselves.
 */
#include "engine/render/Sprites.h"

namespace Engine {

// Looked up on each call instead of kept in a static, since a library belongs to one runtime.
SpriteLibrary& Sprites::Library() {
    return Runtime::Current().Extension<SpriteLibrary>();
}

void Sprites::Register(const std::string& name, SpriteLibrary::Draw draw, float pixelsPerUnit,
                       SpriteBorder border) {
    Library().Register(name, std::move(draw), pixelsPerUnit, border);
}

void Sprites::Register(const std::string& name, int width, int height, SpriteLibrary::Draw draw,
                       float pixelsPerUnit, SpriteBorder border) {
    Library().Register(name, width, height, std::move(draw), pixelsPerUnit, border);
}

const Sprite* Sprites::Get(std::string_view name) {
    return Library().Get(name);
}

bool Sprites::Contains(std::string_view name) {
    return Library().Contains(name);
}

std::vector<std::string> Sprites::Names() {
    return Library().Names();
}

}  // namespace Engine
