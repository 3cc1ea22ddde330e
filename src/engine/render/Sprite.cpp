#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {
std::atomic<std::uint32_t> nextSpriteId{1};
}

Sprite::Sprite(std::string name, PixelBuffer pixels, float pixelsPerUnit, SpriteBorder border)
    : _name(std::move(name)),
      _pixels(std::move(pixels)),
      _pixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)),
      _border(border),
      _id(nextSpriteId++) {}

}  // namespace Engine
