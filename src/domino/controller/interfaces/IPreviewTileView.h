#pragma once

#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::View {

// The ghost that shows where a dragged tile would go. The setters return the view so calls chain.
class IPreviewTileView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IPreviewTileView";

    virtual ~IPreviewTileView() = default;

    virtual IPreviewTileView& SetPosition(Engine::Vector3 position) = 0;
    virtual IPreviewTileView& SetEuler(Engine::Vector3 euler) = 0;
    virtual void Hide() = 0;
};

}  // namespace VornTemplates::Domino::View
