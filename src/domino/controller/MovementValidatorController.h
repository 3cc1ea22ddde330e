#pragma once

#include <vector>

#include "domino/controller/tile/TileMovementValidation.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class IDominoController;
class ITileCollection;

// The rule book of the board: whether a tile may join one board tile, and if so where it goes, how it
// faces and which sides the join takes. It changes nothing; callers apply the answer. The first tile
// of the game, when a double, is the spinner and takes a tile on all four sides; every other board
// tile follows the rules of its facing.
//
// Asked many times per frame while a tile is dragged, so an answer costs a few comparisons and
// allocates nothing (unless debug lines are on). What Init tells it belongs to the runtime, so every
// run of the game starts without a board of its own.
class MovementValidatorController {
public:
    static void Init(bool debug, IDominoController* _dc, ITileCollection* collections);

    static TileMovementValidation GetValidatedPosition(DominoTileWorld* tokenInteract,
                                                       DominoTileWorld* tokenOnBoard);
    static TileMovementValidation EqualsInteractionRules(DominoTileWorld* tokenInteract,
                                                         DominoTileWorld* tokenOnBoard);
    static TileMovementValidation NotEqualInteractRules(DominoTileWorld* tokenInteract,
                                                        DominoTileWorld* tokenOnBoard);

    // The hand tile the earliest laid tile that takes anything takes first, or null when nothing fits.
    static DominoTileWorld* FirstPlayableTile(const std::vector<DominoTileWorld*>& hand,
                                              const std::vector<DominoTileWorld*>& board);
};

}  // namespace VornTemplates::Domino::Controller
