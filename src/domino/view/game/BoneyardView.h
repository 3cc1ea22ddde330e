#pragma once

#include <utility>

#include "domino/controller/interfaces/IBoneyardView.h"
#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace VornTemplates::Domino::View {

class DynamicPanelView;

// The sliding panel the human draws from. Whether a press on one of its tiles draws it is a flag
// the match controller switches while it deals with a drawn tile.
//
// While the panel is in, the board camera frames the line of play in the part of the screen the
// panel leaves free, so the open ends stay in sight however long the line is.
class BoneyardView : public Engine::Component, public IBoneyardView {
public:
    // Scene references. `_boardSpace` is where the board may show while the panel is in.
    DynamicPanelView* _dynamicPanelView = nullptr;
    Engine::RectTransform* _boardSpace = nullptr;

    void Awake() override;
    // Follows the panel, whoever slid it, and the window's size.
    void LateUpdate() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    void SetAllowTakeTiles(bool value) override;
    bool CanTakeTiles() const override { return _canTakeTiles; }
    void CanTakeTiles(bool value) override;
    // Once the panel is in (or its slide is cut short) taking is allowed again.
    void Open() override;
    void Close() override;

private:
    // The band of the screen, as shares of its height from the bottom, the board may use now.
    std::pair<float, float> BoardBand() const;

    bool _canTakeTiles = true;
    std::pair<float, float> _band{0.0f, 1.0f};
};

}  // namespace VornTemplates::Domino::View
