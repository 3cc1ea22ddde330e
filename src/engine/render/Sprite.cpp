/*
 * Settles size and opacity while the pixels are still there, so both stay right after
 * ReleasePixels.
 */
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
      _width(_pixels.Width()),
      _height(_pixels.Height()),
      _pixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)),
      _border(border),
      _id(nextSpriteId++),
      _opaque(!_pixels.Bytes().empty()) {
    const std::vector<std::uint8_t>& bytes = _pixels.Bytes();
    // Alpha is each fourth byte, from index 3; one value below 255 ends the scan.
    for (std::size_t i = 3; i < bytes.size() && _opaque; i += 4) {
        _opaque = bytes[i] == 255;
    }
}

}  // namespace Engine
