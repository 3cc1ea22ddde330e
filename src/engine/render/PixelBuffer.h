#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A picture in memory: RGBA bytes, row by row from the top, alpha not premultiplied.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, Color fill = Color::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width <= 0 || _height <= 0; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t>& Bytes() { return _bytes; }

    // Channels 0..1; a point outside the picture reads as clear.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);
    // Lays `color` over the pixel with `coverage` (0..1) of its alpha ("over" compositing).
    void Blend(int x, int y, Color color, float coverage = 1.0f);
    // Copies `source` with its top-left corner at (x, y), replacing what is there.
    void Copy(const PixelBuffer& source, int x, int y);

    // PNG through SDL_image; false and a reason in `error` when the file cannot be read.
    static bool LoadPng(const std::string& path, PixelBuffer& out, std::string& error);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
