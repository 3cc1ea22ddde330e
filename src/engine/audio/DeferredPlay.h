#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {

// Starts the node's audio source on a clip of the library once the clip can be had without waiting for
// it to be made, and never in the frame it was added in: a long clip (the music) being made on another
// thread, or made here on the first frame after, must not hold back the first picture of a scene.
class DeferredPlay final : public Component {
public:
    explicit DeferredPlay(std::string clipName) : _clipName(std::move(clipName)) {}

    void Update() override;
    bool Started() const { return _started; }

private:
    std::string _clipName;
    int _updates = 0;
    bool _started = false;
};

}  // namespace Engine
