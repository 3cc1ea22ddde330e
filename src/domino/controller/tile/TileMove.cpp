/*
 * Carries out a validated join: the match has to accept it before the piece turns and moves, so a
 * refusal leaves board and hand untouched.
 */
#include "domino/controller/tile/TileMove.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/tile/DominoTileWorld.h"

namespace VornTemplates::Domino::Controller {

// Already marked validated, so Play turns it down beforehand only for a null tile.
TileMovementValidation TileMove::Opening(DominoTileWorld* tile) {
    return {true, Model::TileFacing::Up, Model::DirTileUsed::none, Model::DirTileUsed::none, {}, tile, tile};
}

bool TileMove::Play(const TileMovementValidation& join, Model::Owner owner, bool reportOnArrival) {
    DominoTileWorld* tile = join.TileInteraction;
    if (!join.IsValidated || tile == nullptr) {
        return false;
    }
    IDominoController* match = DependencyCache::DominoController();
    if (match == nullptr || !match->ApplyMove(join, owner)) {
        return false;
    }
    tile->SetRotation(join.Direction);
    tile->SetOnBoard(join, reportOnArrival, Model::TilePlace::Board);
    match->RemoveTile(owner, tile);
    // With reportOnArrival the movement is not added here; SetOnBoard received the flag above.
    if (!reportOnArrival) {
        match->AddMovement(join.TileOnBoard, tile, owner);
    }
    return true;
}

}  // namespace VornTemplates::Domino::Controller
