#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// Counters of laid, undrawn and open tiles, read from the tile lists every frame.
class DominoStatisticsView : public Engine::Component {
public:
    // Says what it counts, apart from the open-end total shown above ("Open ends 9").
    static constexpr const char* kOpenTilesLabel = "Tiles with open ends ";

    // Scene references.
    Engine::Text* textBoard = nullptr;
    Engine::Text* textBoneyard = nullptr;
    Engine::Text* _openCountTXT = nullptr;

    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }
};

}  // namespace VornTemplates::Domino::View
