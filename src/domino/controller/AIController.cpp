#include "domino/controller/AIController.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/interfaces/IDominoTileView.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace VornTemplates::Domino::Controller {

using Model::Owner;

namespace {
bool IsMultipleOfFive(int value) {
    return value % 5 == 0;
}
}  // namespace

void AIController::Awake() {
    Model::ServiceLocator::Instance().Set<IAIController>(this);
}

void AIController::StartMoveLogic() {
    StartRoutine(WaitForMove(Engine::Random::Range(kMinThinkSeconds, kMaxThinkSeconds)));
}

Engine::Routine AIController::WaitForMove(float time) {
    co_await Engine::WaitForSeconds{time};
    MakeMove();
}

void AIController::MakeMove() {
    ITileCollection* tiles = DependencyCache::TilesCollections();
    IDominoController* match = DependencyCache::DominoController();
    if (tiles == nullptr || match == nullptr) {
        return;
    }
    // A thought that outlived its game must not play into the next deal, nor end a match that was
    // left for the menu.
    if (match->CurrentTurn() != Owner::Player2 || tiles->GetPlayerDeck(Owner::Player2).empty()) {
        return;
    }
    const std::vector<DominoTileWorld*> open = tiles->GetOpenTiles();
    int sum = 0;
    for (const DominoTileWorld* tile : open) {
        sum += tile->Model.LastFreeValue;
    }
    // The hand changes as soon as a tile is laid, so the passes walk a copy.
    const std::vector<DominoTileWorld*> hand = tiles->GetPlayerDeck(Owner::Player2);
    // A cheap hunch rather than a count: the tile's own pips against the current total.
    for (DominoTileWorld* tile : hand) {
        if (IsMultipleOfFive(sum + tile->Model.UpValue) && TrySetPiece(open, tile)) {
            return;
        }
        if (IsMultipleOfFive(sum + tile->Model.DownValue) && TrySetPiece(open, tile)) {
            return;
        }
    }
    if (TrySetAnyPossibleMove(open)) {
        return;
    }
    if (tiles->BoneyardCount() < 1) {
        Engine::Log::Info("No more pieces");
        match->ResetGame();
        return;
    }
    View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView();
    DominoTileWorld* drawn = hands != nullptr ? hands->GetRandomBoneyardTile() : nullptr;
    match->AddTileFromBoneyard(Owner::Player2, drawn);
    if (View::IPlayer2ViewInfo* label = DependencyCache::Player2ViewInfo()) {
        label->Set("Taking token from boneyard..");
    }
    StartMoveLogic();
}

bool AIController::TrySetPiece(const std::vector<DominoTileWorld*>& openTokensOnBoard,
                               DominoTileWorld* tokenAICheck) {
    for (DominoTileWorld* boardTile : openTokensOnBoard) {
        const TileMovementValidation result =
            MovementValidatorController::GetValidatedPosition(tokenAICheck, boardTile);
        if (result.IsValidated) {
            SetPiece(result, tokenAICheck);
            return true;
        }
    }
    return false;
}

// The earliest open board tile that takes anything wins, with the first hand tile it takes.
bool AIController::TrySetAnyPossibleMove(const std::vector<DominoTileWorld*>& openTokensOnBoard) {
    ITileCollection* tiles = DependencyCache::TilesCollections();
    if (tiles == nullptr) {
        return false;
    }
    const std::vector<DominoTileWorld*> hand = tiles->GetPlayerDeck(Owner::Player2);
    for (DominoTileWorld* boardTile : openTokensOnBoard) {
        for (DominoTileWorld* tile : hand) {
            const TileMovementValidation result =
                MovementValidatorController::GetValidatedPosition(tile, boardTile);
            if (result.IsValidated) {
                SetPiece(result, tile);
                return true;
            }
        }
    }
    return false;
}

void AIController::SetPiece(const TileMovementValidation& movementValidation,
                            DominoTileWorld* tokenInteract) {
    if (!movementValidation.IsValidated || tokenInteract == nullptr) {
        return;
    }
    // The tile sets off from where the computer's hand shows it. The interface canvas lives in the
    // camera's world, so the hand tile's world point is the spot on screen the player sees it at.
    if (View::ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        for (Engine::Node* uiTile : hands->TilesUIPlayer2()) {
            const auto* view = uiTile != nullptr ? uiTile->GetComponent<View::IDominoTileView>() : nullptr;
            if (view != nullptr && view->WorldTile() == tokenInteract) {
                Engine::Node* node = tokenInteract->GetNode();
                const Engine::Vector3 from = uiTile->Position();
                node->Position({from.x, from.y, node->Position().z});
                break;
            }
        }
    }
    tokenInteract->SetOnBoard(movementValidation, false, Model::TilePlace::Board);
    tokenInteract->SetRotation(movementValidation.Direction);
    SetUses(movementValidation, tokenInteract);
    tokenInteract->SetValueSprite();
}

void AIController::SetUses(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract) {
    DominoTileWorld* boardTile = movementValidation.TileOnBoard;
    tokenInteract->SetAvailableValue(boardTile);
    tokenInteract->SetUses(movementValidation.InteractTileUsed);
    if (boardTile != nullptr) {
        boardTile->SetUses(movementValidation.BoardTileUsed);
    }
    tokenInteract->Model.Place = Model::TilePlace::Board;
    if (IDominoController* match = DependencyCache::DominoController()) {
        match->RemoveTile(Owner::Player2, tokenInteract);
        match->AddMovement(boardTile, tokenInteract, Owner::Player2);
    }
}

}  // namespace VornTemplates::Domino::Controller
