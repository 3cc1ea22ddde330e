#pragma once

#include <vector>

#include "domino/controller/tile/TileMovementValidation.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class IDominoController;

// Where a tile may join one board tile, as the match answers it (whether it may, how it faces, which
// sides the join takes), placed beside the board piece. It changes nothing; callers play the answer.
// Without a match being played nothing joins.
//
// Asked many times per frame while a tile is dragged, so an answer costs a few comparisons and
// allocates nothing (unless debug lines are on). What Init tells it belongs to the runtime, so every
// run of the game starts without a board of its own.
class MovementValidatorController {
public:
    static void Init(bool debug, IDominoController* _dc);

    static TileMovementValidation GetValidatedPosition(DominoTileWorld* tokenInteract,
                                                       DominoTileWorld* tokenOnBoard);

    // The hand tile the earliest laid tile that takes anything takes first, or null when nothing fits.
    static DominoTileWorld* FirstPlayableTile(const std::vector<DominoTileWorld*>& hand,
                                              const std::vector<DominoTileWorld*>& board);
};

}  // namespace VornTemplates::Domino::Controller
