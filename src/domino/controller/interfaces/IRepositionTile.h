#pragma once

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// Bends the line of play at the board's limits after a move.
class IRepositionTile {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::IRepositionTile";

    virtual ~IRepositionTile() = default;

    virtual void RepositionTiles(DominoTileWorld* boardTile, DominoTileWorld* move) = 0;
};

}  // namespace VornTemplates::Domino::Controller
