#pragma once

#include "engine/core/Component.h"

namespace VornTemplates::Domino::View {
class TilesCollectionsView;
}
namespace Engine {
class Node;
}

namespace Scenes {

// A hand can grow well past seven tiles after draws from the boneyard. The tiles keep their gaps and a
// row that would not fit across the screen is drawn smaller instead, so that with 13 tiles every tile
// still shows its pips and can be grabbed. The computer's row is drawn at half size to begin with.
class HandSpacingFit : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    float tileWidth = 120.0f;
    float availableWidth = 1040.0f;
    // The computer's row has less: the Menu button at the top right lies beside it.
    float computerAvailableWidth = 1040.0f;
    float preferredGap = 14.0f;
    // The two rows, scaled down from their own size when their tiles would not fit.
    Engine::Node* humanRow = nullptr;
    Engine::Node* computerRow = nullptr;
    float humanRowScale = 1.0f;
    float computerRowScale = 0.5f;

private:
    VornTemplates::Domino::View::TilesCollectionsView* _hands = nullptr;
};

}  // namespace Scenes
