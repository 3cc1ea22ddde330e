#include "domino/controller/TurnController.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IDominoController.h"

namespace VornTemplates::Domino::Controller {

using Model::Owner;

namespace {
// Where the rules let nobody draw, or the human will pass with the boneyard empty, there is nothing to
// take from the panel and it stays shut.
bool MayDraw(const ITileCollection& tiles) {
    const IDominoController* match = DependencyCache::DominoController();
    if (match == nullptr) {
        return true;
    }
    const Model::Rules& rules = match->GameRules();
    return rules.drawFromBoneyard && (!rules.stuckPlayerPasses || tiles.BoneyardCount() > 0);
}
}  // namespace

void TurnController::SetInitTurn(Owner turnOwner) {
    if (turnOwner == Owner::Player2) {
        GiveTurnToComputer();
    } else {
        SetTurn(Owner::Player1);
    }
}

void TurnController::ReportMovementDone(Owner ownerDone) {
    if (ownerDone == Owner::Player1) {
        GiveTurnToComputer();
    } else {
        SetTurn(Owner::Player1);
    }
}

// The computer starts thinking only once the display and the hint already show its turn.
void TurnController::GiveTurnToComputer() {
    SetTurn(Owner::Player2);
    if (IAIController* opponent = DependencyCache::AiController()) {
        opponent->StartMoveLogic();
    }
}

void TurnController::SetTurn(Owner owner) {
    _currentTurn = owner;
    if (View::ITurnControllerView* view = DependencyCache::TurnView()) {
        view->SetTurn(owner);
    }
    // A blocked human must draw, so the panel opens even when the boneyard is already empty (in All
    // Fives): the panel is where the human sees that there is nothing left to take.
    if (owner == Owner::Player1) {
        ITileCollection* tiles = DependencyCache::TilesCollections();
        View::IBoneyardView* boneyard = DependencyCache::BoneyardView();
        if (tiles != nullptr && boneyard != nullptr && !tiles->HaveTileToMakePlay(Owner::Player1) &&
            MayDraw(*tiles)) {
            boneyard->Open();
        }
    }
    ResetTimer();
}

void TurnController::ResetTimer() {
    if (View::IMovementAssistant* assistant = DependencyCache::MovementAssistant()) {
        assistant->Hide();
    }
    SetCoroutineTimer();
}

// The hint waits for an idle human only; the computer needs none.
void TurnController::SetCoroutineTimer() {
    if (_currentTurn != Owner::Player1) {
        return;
    }
    if (View::IMovementAssistant* assistant = DependencyCache::MovementAssistant()) {
        assistant->StartAssistantTimer();
    }
}

}  // namespace VornTemplates::Domino::Controller
