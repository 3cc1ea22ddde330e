#pragma once

#include "domino/model/TilePlace.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// Attaches a board piece under the scene root kept for an owner's hand or for a place.
class ITileRootWorldHandler {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ITileRootWorldHandler";

    virtual ~ITileRootWorldHandler() = default;

    virtual void SetRoot(Model::Owner owner, DominoTileWorld* tileWorld) = 0;
    virtual void SetRoot(Model::TilePlace place, DominoTileWorld* tileWorld) = 0;
};

}  // namespace VornTemplates::Domino::Controller
