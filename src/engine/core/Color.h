/*
 * A small colour value whose functions return new colours and can run at compile time; none of
 * them clamps its result to 0..1.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Colour with channels in 0..1, as the game's tuning data stores them.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                     std::uint8_t a8 = 255) {
        // Dividing by 255 makes both ends exact: 0 gives 0, 255 gives 1, and 128 about 0.502.
        return {static_cast<float>(r8) / 255.0f, static_cast<float>(g8) / 255.0f,
                static_cast<float>(b8) / 255.0f, static_cast<float>(a8) / 255.0f};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        // From 0.2 to 0.6 at t = 0.25 gives 0.3; a t outside 0..1 goes past the ends.
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
};

}  // namespace Engine
