#pragma once

#include <concepts>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Interpolation of the value kinds an animation can drive. Exact at both ends, and exact for a channel
// that does not change, so a finished animation leaves precisely its target behind.
inline float TweenLerp(float a, float b, float t) {
    return t >= 1.0f ? b : a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

template <typename T>
concept Tweenable = requires(T a, float t) {
    { TweenLerp(a, a, t) } -> std::same_as<T>;
};

}  // namespace Engine
