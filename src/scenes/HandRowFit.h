#pragma once

#include "engine/core/Component.h"

namespace Scenes {

// A hand can grow well past seven tiles after draws from the boneyard; the row then shrinks so that
// every tile stays on screen.
class HandRowFit : public Engine::Component {
public:
    void LateUpdate() override;

    float availableWidth = 1000.0f;

private:
    float _baseScale = 0.0f;
};

}  // namespace Scenes
