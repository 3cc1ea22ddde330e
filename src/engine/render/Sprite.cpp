/*
 * Builds a picture either from pixels given at once or from a painter kept until the pixels are
 * first wanted. Both ways end in TakePixels, which works out opacity and uniform colour while the
 * bytes are at hand, so those answers outlast ReleasePixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Atomic, so sprites made on different threads still get different ids.
std::atomic<std::uint32_t> nextSpriteId{1};
}

Sprite::Sprite(std::string name, PixelBuffer pixels, float pixelsPerUnit, SpriteBorder border)
    : _name(std::move(name)),
      _width(pixels.Width()),
      _height(pixels.Height()),
      _pixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)),
      _border(border),
      _id(nextSpriteId++) {
    TakePixels(std::move(pixels));
}

Sprite::Sprite(std::string name, int width, int height, Paint paint, float pixelsPerUnit, SpriteBorder border)
    : _name(std::move(name)),
      _paint(std::move(paint)),
      _width(width),
      _height(height),
      _pixelsPerUnit(std::max(pixelsPerUnit, 0.0001f)),
      _border(border),
      _id(nextSpriteId++) {}

void Sprite::PaintNow() const {
    // Taken out and cleared before the call, so a getter used while painting does not start it
    // again. The explicit null is needed because a moved-from std::function may still hold
    // something.
    Paint paint = std::move(_paint);
    _paint = nullptr;
    PixelBuffer pixels = paint();
    if (pixels.Width() != _width || pixels.Height() != _height) {
        // Everything placed with this picture was sized by what it promised: a programming error.
        Log::Error("Sprite " + _name + " was painted at " + std::to_string(pixels.Width()) + "x" +
                   std::to_string(pixels.Height()) + ", not the promised " + std::to_string(_width) + "x" +
                   std::to_string(_height));
        std::abort();
    }
    TakePixels(std::move(pixels));
}

void Sprite::TakePixels(PixelBuffer pixels) const {
    _pixels = std::move(pixels);
    const std::vector<std::uint8_t>& bytes = _pixels.Bytes();
    _opaque = !bytes.empty();
    // Alpha is every fourth byte, from index 3. An empty buffer counts as not opaque.
    for (std::size_t i = 3; i < bytes.size() && _opaque; i += 4) {
        _opaque = bytes[i] == 255;
    }
    _uniform = bytes.size() >= 4;
    // Compares each byte with the same channel of the first pixel: byte 9 with byte 1.
    for (std::size_t i = 4; i < bytes.size() && _uniform; ++i) {
        _uniform = bytes[i] == bytes[i % 4];
    }
    if (_uniform) {
        std::copy(bytes.begin(), bytes.begin() + 4, _uniformColor);
    }
}

}  // namespace Engine
