/*
 * Draws shapes by giving each pixel centre a coverage from 0 to 1 and blending the shader's colour
 * with that share. The public fills and strokes supply a bounding box and a coverage function,
 * mostly built on the rounded-rectangle distance, and Shape runs the pixel loop for them all.
 * Overlapping shapes therefore composite in call order.
 */
#include "engine/render/PixelPainter.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
float Coverage(float distance) {
    // A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives
    // 0.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}
}  // namespace

float PixelPainter::RoundedRectDistance(float px, float py, float x, float y, float w, float h,
                                        float radius) {
    // A radius above half the shorter side would make the inner box negative; 50 on a 40 by 20 box
    // becomes 10.
    const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f;
    const float cy = y + h * 0.5f;
    // The absolute value folds the four corners into one, and the offsets are taken from the box
    // shrunk by r. For a 20 by 10 box at the origin with r = 2, the point (21, 5) has qx = 3 and
    // qy = -3, so the distance is 3 + 0 - 2 = 1.
    const float qx = std::fabs(px - cx) - (w * 0.5f - r);
    const float qy = std::fabs(py - cy) - (h * 0.5f - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

void PixelPainter::Shape(float x0, float y0, float x1, float y1,
                         const std::function<float(float, float)>& coverage, const Shader& shader) {
    // One spare pixel on each side leaves room for the smoothed edge, and the limits keep the loop
    // within the target.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(_target.Width(), static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(_target.Height(), static_cast<int>(std::ceil(y1)) + 1);
    for (int py = iy0; py < iy1; ++py) {
        for (int px = ix0; px < ix1; ++px) {
            const float fx = static_cast<float>(px) + 0.5f;
            const float fy = static_cast<float>(py) + 0.5f;
            const float c = coverage(fx, fy);
            if (c > 0.0f) {
                _target.Blend(px, py, shader(fx, fy), c);
            }
        }
    }
}

void PixelPainter::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
    FillRoundedRect(x, y, w, h, radius, [color](float, float) { return color; });
}

void PixelPainter::FillRoundedRect(float x, float y, float w, float h, float radius, const Shader& shader) {
    Shape(
        x, y, x + w, y + h,
        [=](float px, float py) { return Coverage(RoundedRectDistance(px, py, x, y, w, h, radius)); },
        shader);
}

void PixelPainter::StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                                     Color color) {
    Shape(
        x, y, x + w, y + h,
        [=](float px, float py) {
            // With thickness 3, d = -1 gives min(1, 1) = 1 on the ring, while d = -4 gives min(1,
            // 0) = 0 in the hole.
            const float d = RoundedRectDistance(px, py, x, y, w, h, radius);
            // Inside the outer edge and outside the inner edge.
            return std::min(Coverage(d), Coverage(-(d + thickness)));
        },
        [color](float, float) { return color; });
}

void PixelPainter::FillCircle(float cx, float cy, float radius, Color color) {
    FillCircle(cx, cy, radius, [color](float, float) { return color; });
}

void PixelPainter::FillCircle(float cx, float cy, float radius, const Shader& shader) {
    Shape(
        cx - radius, cy - radius, cx + radius, cy + radius,
        [=](float px, float py) { return Coverage(std::hypot(px - cx, py - cy) - radius); }, shader);
}

void PixelPainter::FillRect(float x, float y, float w, float h, Color color) {
    FillRoundedRect(x, y, w, h, 0.0f, color);
}

void PixelPainter::FillSoftRoundedRect(float x, float y, float w, float h, float radius, float softness,
                                       Color color) {
    // The floor avoids dividing by zero below; at 0.5 the ramp is as narrow as an ordinary edge.
    const float s = std::max(softness, 0.5f);
    Shape(
        x - s, y - s, x + w + s, y + h + s,
        [=](float px, float py) {
            const float d = RoundedRectDistance(px, py, x, y, w, h, radius);
            // Falls from 1 at s pixels inside the edge to 0 at s pixels outside, which is why the
            // bounds grow by s. The cubic then eases both ends: t = 0.25 becomes about 0.16.
            const float t = std::clamp(0.5f - d / (2.0f * s), 0.0f, 1.0f);
            return t * t * (3.0f - 2.0f * t);
        },
        [color](float, float) { return color; });
}

}  // namespace Engine
