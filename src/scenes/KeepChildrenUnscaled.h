#pragma once

#include "engine/core/Component.h"

namespace Scenes {

// On-screen tiles move between rows that are drawn at different sizes (the computer's row, the
// boneyard grid). A move keeps a tile's size on screen, so a tile would arrive at its old row's size;
// this puts every child back at the row's own scale.
class KeepChildrenUnscaled : public Engine::Component {
public:
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }
};

}  // namespace Scenes
