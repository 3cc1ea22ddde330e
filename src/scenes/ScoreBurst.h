#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
}

namespace Scenes {

// The flash where scoring tiles lie: each time it is switched on it swells, fades and switches itself
// off again, ready for the next score.
class ScoreBurst : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    float seconds = 0.45f;

private:
    Engine::Image* _image = nullptr;
    Engine::TweenHandle _tween;
};

}  // namespace Scenes
