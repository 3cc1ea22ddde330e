/*
 * Runs the move hint as a repeating round: wait, search for a hand tile that fits the board, show
 * the marker over it for a while, hide it and wait again. The round is one routine held in
 * `_timer`. It leaves `_targetTile` and `_helpIsActived` for Update, which puts the marker over
 * the tile each frame. No round runs until StartAsistantTimer is called, and Hide ends both the
 * round and the hint.
 */
#include "domino/view/game/MovementAsistantView.h"

#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

void MovementAsistantView::Awake() {
    _timeToShowAsistant = _settings.AsistantSecsShow;
    _timeToHideShowedHelp = _settings.AsistantSecsHide;
    _showPredictMovement = _settings.ActiveAsistant;
    Model::ServiceLocator::Instance().Set<IMovementAssistant>(this);
}

void MovementAsistantView::Start() {
    Hide();
}

void MovementAsistantView::Update() {
    // Both tests are needed: the search sets the flag even when it found no interface tile to
    // point at.
    if (_helpIsActived && _targetTile != nullptr) {
        PlaceMarker(_targetTile->Position() + _offset);
    }
}

void MovementAsistantView::PlaceMarker(Engine::Vector3 worldPosition) {
    if (_predictMovementHelper != nullptr) {
        _predictMovementHelper->GetNode()->Position(worldPosition);
    }
}

void MovementAsistantView::Hide() {
    StopTimer();
    _targetTile = nullptr;
    _helpIsActived = false;
    PlaceMarker({9999.0f, 9999.0f, 0.0f});
}

void MovementAsistantView::StartAsistantTimer() {
    StopTimer();
    _timer = StartRoutine(TimeHelper());
}

void MovementAsistantView::StopTimer() {
    _timer.Stop();
    _timer = {};
}

// With waits of 5 and 3 seconds the hint appears at 5, goes at 8, and the next search runs at 13.
// With the hint switched off the rounds still repeat, only without a search.
Engine::Routine MovementAsistantView::TimeHelper() {
    co_await Engine::WaitForSeconds{_timeToShowAsistant};
    if (_showPredictMovement) {
        HelperPerdictionMovement();
    }
    co_await Engine::WaitForSeconds{_timeToHideShowedHelp};
    // Stops this very routine (it only ends once it returns) and starts the next round.
    Hide();
    StartAsistantTimer();
}

// Board tiles form the outer loop: with hand A, B and board X, Y, where A fits only Y and B fits
// X, B is hinted. An empty board gives no hint.
void MovementAsistantView::HelperPerdictionMovement() {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
    if (collections == nullptr) {
        return;
    }
    const std::vector<Controller::DominoTileWorld*> hand = collections->GetPlayerDeck(Model::Owner::Player1);
    const std::vector<Controller::DominoTileWorld*> board = collections->MovementsDone();
    // The earliest laid tile that takes anything decides; then the first such tile of the hand.
    for (Controller::DominoTileWorld* boardTile : board) {
        for (Controller::DominoTileWorld* handTile : hand) {
            if (Controller::MovementValidatorController::GetValidatedPosition(handTile, boardTile)
                    .IsValidated) {
                ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
                _targetTile = hands != nullptr ? hands->GetPlayerUITile(handTile) : nullptr;
                _helpIsActived = true;
                return;
            }
        }
    }
}

}  // namespace VornTemplates::Domino::View
