#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector3.h"
#include "engine/render/CameraView.h"

namespace Engine {

class Sprite;

// An orthographic camera looking along +z from its node's position. It always covers the whole
// screen, so its aspect follows the window.
class Camera : public Component {
public:
    // The first active camera, or null when there is none.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void OrthographicSize(float value);
    float Aspect() const;

    Color BackgroundColor() const { return _background; }
    void BackgroundColor(Color value) { Runtime::AssignVisual(_background, value); }
    // Drawn to cover the whole screen behind the world, or none.
    const Sprite* BackgroundSprite() const { return _backgroundSprite; }
    void BackgroundSprite(const Sprite* value) { Runtime::AssignVisual(_backgroundSprite, value); }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    CameraView View() const;

    void Awake() override;
    void OnDestroy() override;

private:
    float _orthographicSize = 5.0f;
    Color _background = Color::FromBytes(18, 60, 38);
    const Sprite* _backgroundSprite = nullptr;
};

}  // namespace Engine
