#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace Engine {

// Border of a nine-sliced picture, in the picture's pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool Any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
};

// A named picture. Its pixels live in memory, so the headless renderer and the tests can read them;
// the window renderer uploads them to the graphics card the first time they are drawn and then
// lets them go (ReleasePixels): the renderer's copy is the only one a window needs.
// Size in world units = pixels / PixelsPerUnit; the pivot is the centre.
//
// A picture of a known size can be painted when its pixels are first wanted (drawn, or asked whether
// it is opaque) instead of when it is made: a scene can place pictures it does not show yet for free.
class Sprite {
public:
    using Paint = std::function<PixelBuffer()>;

    Sprite(std::string name, PixelBuffer pixels, float pixelsPerUnit, SpriteBorder border = {});
    // Painted on first use; `paint` must return a picture of `width` by `height`.
    Sprite(std::string name, int width, int height, Paint paint, float pixelsPerUnit,
           SpriteBorder border = {});

    const std::string& Name() const { return _name; }
    // Painted first if need be; empty once released.
    const PixelBuffer& Pixels() const {
        PaintIfDue();
        return _pixels;
    }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Frees the pixels once a renderer holds its own copy; size, border and opacity stay.
    void ReleasePixels() const {
        PaintIfDue();
        _pixels = PixelBuffer();
    }
    bool PixelsReleased() const { return !_paint && _pixels.Empty() && _width > 0 && _height > 0; }
    // Whether the pixels are still to be painted.
    bool Unpainted() const { return static_cast<bool>(_paint); }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float WorldWidth() const { return static_cast<float>(Width()) / _pixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(Height()) / _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }
    // Every pixel fully opaque: drawn untinted over the whole screen it hides everything behind it.
    bool IsOpaque() const {
        PaintIfDue();
        return _opaque;
    }
    // Every pixel the same colour (then `Uniform()` is its RGBA bytes): however it is scaled or cut, it
    // paints a plain rectangle of that colour.
    bool IsUniform() const {
        PaintIfDue();
        return _uniform;
    }
    const std::uint8_t* Uniform() const { return _uniformColor; }
    // Unique per sprite for the life of the program; the renderer's texture cache is keyed by it.
    std::uint32_t Id() const { return _id; }

private:
    void PaintIfDue() const {
        if (_paint) {
            PaintNow();
        }
    }
    void PaintNow() const;
    void TakePixels(PixelBuffer pixels) const;

    std::string _name;
    mutable Paint _paint;
    mutable PixelBuffer _pixels;
    int _width;
    int _height;
    float _pixelsPerUnit;
    SpriteBorder _border;
    std::uint32_t _id;
    mutable bool _opaque = false;
    mutable bool _uniform = false;
    mutable std::uint8_t _uniformColor[4] = {0, 0, 0, 0};
};

}  // namespace Engine
