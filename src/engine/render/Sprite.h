#pragma once

#include <cstdint>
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
class Sprite {
public:
    Sprite(std::string name, PixelBuffer pixels, float pixelsPerUnit, SpriteBorder border = {});

    const std::string& Name() const { return _name; }
    // Empty once released.
    const PixelBuffer& Pixels() const { return _pixels; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Frees the pixels once a renderer holds its own copy; size, border and opacity stay.
    void ReleasePixels() const { _pixels = PixelBuffer(); }
    bool PixelsReleased() const { return _pixels.Empty() && _width > 0 && _height > 0; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float WorldWidth() const { return static_cast<float>(Width()) / _pixelsPerUnit; }
    float WorldHeight() const { return static_cast<float>(Height()) / _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }
    // Every pixel fully opaque: drawn untinted over the whole screen it hides everything behind it.
    bool IsOpaque() const { return _opaque; }
    // Unique per sprite for the life of the program; the renderer's texture cache is keyed by it.
    std::uint32_t Id() const { return _id; }

private:
    std::string _name;
    mutable PixelBuffer _pixels;
    int _width;
    int _height;
    float _pixelsPerUnit;
    SpriteBorder _border;
    std::uint32_t _id;
    bool _opaque;
};

}  // namespace Engine
