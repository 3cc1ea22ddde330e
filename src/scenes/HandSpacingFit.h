#pragma once

#include "engine/core/Component.h"

namespace VornTemplates::Domino::View {
class TilesCollectionsView;
}

namespace Scenes {

// A hand can grow well past seven tiles after draws from the boneyard. Before the rows are laid out
// again, the gap between tiles shrinks (down to an overlap, like a fanned hand) so that the longest row
// still fits across the screen. The computer's row is drawn at half size, so it fits twice as many.
class HandSpacingFit : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    float tileWidth = 120.0f;
    float availableWidth = 1040.0f;
    float preferredGap = 14.0f;

private:
    VornTemplates::Domino::View::TilesCollectionsView* _hands = nullptr;
};

}  // namespace Scenes
