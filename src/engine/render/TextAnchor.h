#pragma once

namespace Engine {

// Where a text (or a layout's children) sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left .. 1 right, and 0 bottom .. 1 top.
inline float AnchorX(TextAnchor a) {
    const int column = static_cast<int>(a) % 3;
    return static_cast<float>(column) * 0.5f;
}
inline float AnchorY(TextAnchor a) {
    const int row = static_cast<int>(a) / 3;  // rows run from the top
    return 1.0f - static_cast<float>(row) * 0.5f;
}

}  // namespace Engine
