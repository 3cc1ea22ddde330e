#pragma once

#include "domino/controller/interfaces/IPreviewTileView.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"

namespace VornTemplates::Domino::View {

// The highlight over the board tile a dragged tile would join. It lives in the board's own space, so a
// board tile's local position is also a place for it. Registers as IPreviewTileView.
class PreviewTileView : public Engine::Component, public IPreviewTileView {
public:
    void Awake() override;

    IPreviewTileView& SetPosition(Engine::Vector3 position) override;
    IPreviewTileView& SetEuler(Engine::Vector3 euler) override;
    // Parks the highlight well away from anything the camera shows.
    void Hide() override;

private:
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
