#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

namespace Engine {

// Anti-aliased shapes for the procedural art. Coordinates are in pixels with y down (row 0 at the
// top); edges are smoothed over one pixel from a signed distance, which keeps them crisp at any size.
class PixelPainter {
public:
    explicit PixelPainter(PixelBuffer& target) : _target(target) {}

    // Colour of a shape at a pixel centre, for gradients and patterns.
    using Shader = std::function<Color(float x, float y)>;

    void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Shader& shader);
    // A ring along the inside of the rounded rectangle, `thickness` pixels wide.
    void StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Color color);
    void FillCircle(float cx, float cy, float radius, Color color);
    void FillCircle(float cx, float cy, float radius, const Shader& shader);
    void FillRect(float x, float y, float w, float h, Color color);
    // A soft-edged rounded rectangle (shadows, glows): coverage falls off over `softness` pixels.
    void FillSoftRoundedRect(float x, float y, float w, float h, float radius, float softness, Color color);

    // Signed distance from (px, py) to a rounded rectangle; negative inside.
    static float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float radius);

private:
    void Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& coverage,
               const Shader& shader);

    PixelBuffer& _target;
};

}  // namespace Engine
