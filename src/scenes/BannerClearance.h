#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Scenes {

// Keeps an interface row clear of the ad banner: while a banner band shows at the bottom of the
// screen, the row is raised by the band's height, so everything in it stays in full view above it.
// A row given a kept room rests that much higher from the start and rises only by what a banner takes
// beyond it: with the usual banner it never moves.
class BannerClearance : public Engine::Component {
public:
    BannerClearance() = default;
    explicit BannerClearance(float keptRoom) : _keptRoom(keptRoom) {}

    void Awake() override;
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

private:
    Engine::RectTransform* _rect = nullptr;
    Engine::Vector2 _restingPosition;
    float _keptRoom = 0.0f;
    float _raisedBy = 0.0f;
};

}  // namespace Scenes
