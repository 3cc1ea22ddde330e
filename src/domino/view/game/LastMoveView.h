#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::View {

// Marks the last tile each side laid, with a soft outline in that side's colour, until that side lays
// again. The marks live among the board pieces and follow their tile as it slides, turns or bends; a
// new deal clears them. Read from the tile collections every frame, so no one needs to tell it.
class LastMoveView final : public Engine::Component {
public:
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    // Set by the scene: the human's and the computer's mark.
    Engine::Node* _playerMark = nullptr;
    Engine::Node* _computerMark = nullptr;
};

}  // namespace VornTemplates::Domino::View
