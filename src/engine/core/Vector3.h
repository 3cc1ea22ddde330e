/*
 * A value type of three floats whose arithmetic works component by component and returns new
 * vectors, apart from the compound assignments, which change the left side. Length and distance
 * both rest on SqrMagnitude and are the only operations that can't be constant expressions,
 * because of the square root.
 */
#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a 2D vector does not become a 3D one unnoticed; z stays 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Compares exactly, without a tolerance, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Enough for comparing lengths without the root: (3, 4, 0) gives 25, where Magnitude gives 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

}  // namespace Engine
