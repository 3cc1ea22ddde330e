/*
 * Converts between screen pixels and world units around the camera's centre; both directions share
 * PixelsPerUnit, which makes them inverses.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

namespace Engine {

float CameraView::Aspect() const {
    return static_cast<float>(std::max(pixelWidth, 1)) / static_cast<float>(std::max(pixelHeight, 1));
}

float CameraView::PixelsPerUnit() const {
    // The default 960 pixels and size 5 give 960 / 10 = 96. The floors keep the result above zero,
    // since ScreenToWorld divides by it.
    return static_cast<float>(std::max(pixelHeight, 1)) / (2.0f * std::max(orthographicSize, 1e-6f));
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
    const float unitsPerPixel = 1.0f / PixelsPerUnit();
    return {position.x + (screen.x - static_cast<float>(pixelWidth) * 0.5f) * unitsPerPixel,
            position.y + (screen.y - static_cast<float>(pixelHeight) * 0.5f) * unitsPerPixel,
            position.z + screen.z};
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + static_cast<float>(pixelWidth) * 0.5f,
            (world.y - position.y) * ppu + static_cast<float>(pixelHeight) * 0.5f, world.z - position.z};
}

}  // namespace Engine
