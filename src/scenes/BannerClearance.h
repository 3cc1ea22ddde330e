#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Scenes {

// Keeps an interface row clear of the ad banner: while a banner band shows at the bottom of the
// screen, the row is raised by the band's height, so everything in it stays in full view above it.
class BannerClearance : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

private:
    Engine::RectTransform* _rect = nullptr;
    Engine::Vector2 _restingPosition;
    float _raisedBy = 0.0f;
};

}  // namespace Scenes
