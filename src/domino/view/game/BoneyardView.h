#pragma once

#include "domino/controller/interfaces/IBoneyardView.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"

namespace VornTemplates::Domino::View {

class DynamicPanelView;

// The sliding panel the human draws from. Whether a press on one of its tiles draws it is a flag
// the match controller switches while it deals with a drawn tile. (While it is in, the board band
// leaves it out: see BoardBandView.)
class BoneyardView : public Engine::Component, public IBoneyardView {
public:
    // Scene reference.
    DynamicPanelView* _dynamicPanelView = nullptr;

    void Awake() override;

    void SetAllowTakeTiles(bool value) override;
    bool CanTakeTiles() const override { return _canTakeTiles; }
    void CanTakeTiles(bool value) override;
    // Once the panel is in (or its slide is cut short) taking is allowed again.
    void Open() override;
    void Close() override;

private:
    bool _canTakeTiles = true;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
