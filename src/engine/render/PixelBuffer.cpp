/*
 * Keeps a picture as one row-major array of RGBA bytes and clips pixel access and copies to its
 * edges. Callers pass float channels, which are rounded to bytes on storing, so repeated blends
 * work from rounded values. A loaded PNG is first converted to the same four-byte layout and then
 * copied in.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PngFiles.h"

namespace Engine {
namespace {
std::uint8_t ToByte(float value) {
    // Clamping comes first so the rounded result fits a byte; 0.5 becomes 127.5 and is stored as
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

PixelBuffer::PixelBuffer(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    // The factors are widened before multiplying so that a large picture does not overflow int.
    // Negative sizes have already become 0, which leaves the array empty.
    _bytes.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4u);
    const std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < _bytes.size(); i += 4) {
        std::memcpy(&_bytes[i], px, 4);
    }
}

Color PixelBuffer::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color::Clear();
    }
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4u;
    return Color::FromBytes(_bytes[i], _bytes[i + 1], _bytes[i + 2], _bytes[i + 3]);
}

void PixelBuffer::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4u;
    _bytes[i] = ToByte(color.r);
    _bytes[i + 1] = ToByte(color.g);
    _bytes[i + 2] = ToByte(color.b);
    _bytes[i + 3] = ToByte(color.a);
}

void PixelBuffer::Blend(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) {
        return;
    }
    const Color d = Get(x, y);
    // Half-covered white over a black pixel of alpha 0.5 gives outA = 0.5 + 0.5 * 0.5 = 0.75, and
    // each colour channel becomes 0.5 / 0.75, about 0.67. Dividing by outA is what keeps the
    // stored colour unpremultiplied.
    const float outA = sa + d.a * (1.0f - sa);
    if (outA <= 0.0f) {
        return;
    }
    // A clear pixel takes the colour as it is, so filtered edges keep their hue instead of turning dark.
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / outA; };
    Set(x, y, {mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA});
}

void PixelBuffer::Copy(const PixelBuffer& source, int x, int y) {
    for (int row = 0; row < source._height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= _height) {
            continue;
        }
        // Clips the columns to the target: a source 10 wide at x = -3 gives x0 = 0 and x1 = 7 in a
        // wide enough target, so reading starts at source column 3.
        const int x0 = std::max(0, x);
        const int x1 = std::min(_width, x + source._width);
        if (x1 <= x0) {
            continue;
        }
        const std::size_t from = (static_cast<std::size_t>(row) * static_cast<std::size_t>(source._width) +
                                  static_cast<std::size_t>(x0 - x)) *
                                 4u;
        const std::size_t to =
            (static_cast<std::size_t>(ty) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x0)) *
            4u;
        std::memcpy(&_bytes[to], &source._bytes[from], static_cast<std::size_t>(x1 - x0) * 4u);
    }
}

bool PixelBuffer::LoadPng(const std::string& path, PixelBuffer& out, std::string& error) {
    SDL_Surface* loaded = PngFiles::Load(path, error);
    if (loaded == nullptr) {
        return false;
    }
    // RGBA32 means R, G, B, A in memory order on either endianness, which is how the byte array is
    // indexed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so a failed conversion leaves no surface behind.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    out = PixelBuffer(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Copied row by row because a surface's pitch can be larger than width * 4.
        std::memcpy(
            &out._bytes[static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4u],
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace Engine
