#pragma once

namespace Engine {

// Padding inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine
