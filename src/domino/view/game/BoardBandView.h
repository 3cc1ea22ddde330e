#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Node;
class RectTransform;
}  // namespace Engine

namespace VornTemplates::Domino::View {

class DynamicPanelView;

// Where the line of play may show: the band of the screen between the rows along the top (scores,
// the computer's hand, the menu button) and the rows along the bottom (the counters, the hand, an ad
// banner under them, and the boneyard panel while it is in). Measured every frame from the interface
// as it is laid out, so a resized window, a banner or the panel moves it at once, and handed to the
// board camera, which frames the laid tiles inside it.
class BoardBandView final : public Engine::Component {
public:
    // Scene references. The band runs from the highest top of `below` to the lowest bottom of `above`;
    // while `panel` is in, no lower than the bottom of `besidePanel`, the room it leaves.
    std::vector<Engine::Node*> above;
    std::vector<Engine::Node*> below;
    DynamicPanelView* panel = nullptr;
    Engine::RectTransform* besidePanel = nullptr;

    void LateUpdate() override;
    // Reads no clock, only the layout earlier frames left.
    bool CanSkipFrame() const override { return true; }

    // The band now, as shares of the screen's height from the bottom; without the panel, the room
    // the line is laid out for.
    std::pair<float, float> Band(bool withPanel = true) const;

private:
    struct Bands {
        std::pair<float, float> band;
        std::pair<float, float> room;
    };
    // Both at once, each rectangle measured once.
    Bands Measure() const;

    std::pair<float, float> _band{0.0f, 1.0f};
    std::pair<float, float> _room{0.0f, 1.0f};
};

}  // namespace VornTemplates::Domino::View
