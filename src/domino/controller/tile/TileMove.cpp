/*
 * Carries a validated join through to the board: the rules are applied first, then the piece turns
 * and slides, then the hand and the match are told. The order matters because a refused move must
 * leave the scene untouched.
 */
#include "domino/controller/tile/TileMove.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Controller {

namespace {
void WriteBack(const Model::LaidTile& laid, DominoTileWorld& tile) {
    tile.usesModel = laid.uses;
    tile.Model.LastFreeValue = laid.openValue;
}
}  // namespace

TileMovementValidation TileMove::Opening(DominoTileWorld* tile) {
    return {true, Model::TileFacing::Up, Model::DirTileUsed::none, Model::DirTileUsed::none, {}, tile, tile};
}

void TileMove::ApplyRules(const TileMovementValidation& join) {
    DominoTileWorld* tile = join.TileInteraction;
    DominoTileWorld* board = join.TileOnBoard;
    if (tile == nullptr) {
        return;
    }
    // The rules work on snapshots, and nothing reaches the pieces before WriteBack.
    Model::LaidTile played = tile->AsLaidTile(false);
    // The opening is joined to itself. One snapshot is enough, since two copies of the same tile
    // would overwrite each other when written back.
    if (board == nullptr || board == tile) {
        Model::RuleBook::ApplyOpening(played);
        WriteBack(played, *tile);
        return;
    }
    Model::LaidTile laid = board->AsLaidTile(board->doubleSpinnerAvailable);
    Model::Join rules;
    rules.allowed = join.IsValidated;
    rules.facing = join.Direction;
    rules.boardUsed = join.BoardTileUsed;
    rules.interactUsed = join.InteractTileUsed;
    Model::RuleBook::Apply(rules, played, laid);
    WriteBack(played, *tile);
    WriteBack(laid, *board);
}

bool TileMove::Play(const TileMovementValidation& join, Model::Owner owner, bool reportOnArrival) {
    DominoTileWorld* tile = join.TileInteraction;
    if (!join.IsValidated || tile == nullptr) {
        return false;
    }
    IDominoController* match = DependencyCache::DominoController();
    // Without a match the rule book works on the pieces directly; with one, the match decides and
    // may refuse.
    if (match == nullptr) {
        ApplyRules(join);
    } else if (!match->ApplyMove(join, owner)) {
        return false;
    }
    tile->SetRotation(join.Direction);
    tile->SetOnBoard(join, reportOnArrival, Model::TilePlace::Board);
    if (match != nullptr) {
        match->RemoveTile(owner, tile);
        // Reported here only when the slide will not do so, which keeps it to one report per move.
        if (!reportOnArrival) {
            match->AddMovement(join.TileOnBoard, tile, owner);
        }
    }
    return true;
}

}  // namespace VornTemplates::Domino::Controller
