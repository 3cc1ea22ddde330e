#pragma once

#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/Owner.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// The one way a tile is laid on the board, for the human's drag and the computer alike: the match
// model applies the join to both tiles, the board piece turns and slides, the hand gives the tile up
// and the match controller records the move.
class TileMove {
public:
    // The join of the first tile of a game: at the board origin, upright, no side taken, joined to itself.
    static TileMovementValidation Opening(DominoTileWorld* tile);
    // The rules' part of a join, done by the match model: the sides both tiles take and the end each
    // leaves open.
    static void ApplyRules(const TileMovementValidation& join);
    // Lays `join.TileInteraction` for `owner`. With `reportOnArrival` the match controller hears of the
    // move when the slide ends (the human's tile, which the player watches arrive); otherwise at once,
    // while the tile is still on its way (the computer's).
    static void Play(const TileMovementValidation& join, Model::Owner owner, bool reportOnArrival);
};

}  // namespace VornTemplates::Domino::Controller
