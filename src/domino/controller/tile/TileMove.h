#pragma once

#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// The one way a tile is laid on the board, for the human's drag and the computer alike: the match
// controller has the match model play the join, then the board piece turns and slides, the hand gives
// the tile up and the move is shown.
class TileMove {
public:
    // The join of the first tile of a game: at the board origin, upright, no side taken, joined to itself.
    static TileMovementValidation Opening(DominoTileWorld* tile);
    // Lays `join.TileInteraction` for `owner`. With `reportOnArrival` the match controller hears of the
    // move when the slide ends (the human's tile, which the player watches arrive); otherwise at once,
    // while the tile is still on its way (the computer's). False, and nothing moves, when the match
    // refuses the move or there is no match controller to play it on.
    static bool Play(const TileMovementValidation& join, Model::Owner owner, bool reportOnArrival);
};

}  // namespace VornTemplates::Domino::Controller
