#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

// What an orthographic camera sees: its centre, half the visible height in world units and the screen
// it draws on. Screen points are pixels with y = 0 at the bottom; a screen point's z is the distance
// in front of the camera.
struct CameraView {
    Vector3 position{0.0f, 0.0f, -10.0f};
    float orthographicSize = 5.0f;
    int pixelWidth = 540;
    int pixelHeight = 960;

    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToScreen(Vector3 world) const;
};

}  // namespace Engine
