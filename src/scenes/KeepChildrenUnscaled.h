#pragma once

#include "engine/core/Component.h"

namespace Scenes {

// On-screen tiles move between rows that are drawn at different sizes (the computer's row, the
// boneyard grid). A move keeps a tile's size on screen, so a tile would arrive at its old row's size;
// this puts every child back at the row's own scale.
class KeepChildrenUnscaled : public Engine::Component {
public:
    void LateUpdate() override;
};

}  // namespace Scenes
