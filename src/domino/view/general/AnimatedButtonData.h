#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace VornTemplates::Domino::View {

// How a button breathes for one pointer event: the scale it goes to and how it gets there.
struct AnimatedButtonData {
    Engine::Vector3 target{1.2f, 1.2f, 1.2f};
    float duration = 0.2f;
    Engine::Ease EaseType = Engine::Ease::Linear;
    bool pingPong = false;
    // Number of plays; 0 or less plays once.
    std::int32_t loopTimes = 0;
};

}  // namespace VornTemplates::Domino::View
