#pragma once

#include "domino/model/match/DirTileUsed.h"
#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector3.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// The answer of the rule book for one tile against one board tile: whether they join, how the played
// tile must face, which side of each the join takes and where the played tile goes (board-local).
// A plain value: whoever asked keeps it, and the placed tile stores the one it was laid with.
class TileMovementValidation {
public:
    TileMovementValidation(bool isValidated, Model::TileFacing direction, Model::DirTileUsed boardTileUsed,
                           Model::DirTileUsed interactTileUsed, Engine::Vector3 position,
                           DominoTileWorld* tileInteraction, DominoTileWorld* tileOnBoard)
        : IsValidated(isValidated),
          Direction(direction),
          BoardTileUsed(boardTileUsed),
          InteractTileUsed(interactTileUsed),
          Position(position),
          TileInteraction(tileInteraction),
          TileOnBoard(tileOnBoard) {}

    // The one answer for a tile that cannot be joined.
    static TileMovementValidation Rejected() {
        return {
            false,  Model::TileFacing::Up, Model::DirTileUsed::none, Model::DirTileUsed::none, {}, nullptr,
            nullptr};
    }

    bool IsValidated;
    Model::TileFacing Direction;
    Model::DirTileUsed BoardTileUsed;
    Model::DirTileUsed InteractTileUsed;
    Engine::Vector3 Position;
    DominoTileWorld* TileInteraction;
    DominoTileWorld* TileOnBoard;
};

}  // namespace VornTemplates::Domino::Controller
