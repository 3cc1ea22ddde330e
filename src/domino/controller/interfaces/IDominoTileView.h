#pragma once

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
}

namespace VornTemplates::Domino::View {

// An on-screen tile. Not registered: it is found on its scene object.
class IDominoTileView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::IDominoTileView";

    virtual ~IDominoTileView() = default;

    virtual Controller::DominoTileWorld* WorldTile() const = 0;
};

}  // namespace VornTemplates::Domino::View
