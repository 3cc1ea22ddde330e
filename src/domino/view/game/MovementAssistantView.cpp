/*
 * Runs the move hint as a repeating round of wait, show, wait, hide. StartAssistantTimer starts
 * the TimeHelper routine, which has HelperPredictionMovement pick a hand tile and leave it in
 * `_targetTile`. Update then moves the marker to that tile each frame, and Hide ends the round by
 * clearing the shared state. The routine starts its own successor, so rounds go on until Hide or
 * StopTimer is called from outside.
 */
#include "domino/view/game/MovementAssistantView.h"

#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/OpenEnds.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

void MovementAssistantView::Awake() {
    _timeToShowAssistant = _settings.AssistantSecsShow;
    _timeToHideShowedHelp = _settings.AssistantSecsHide;
    _showPredictMovement = _settings.ActiveAssistant;
    _registration = Model::ServiceLocator::Instance().Register<IMovementAssistant>(this);
}

void MovementAssistantView::Start() {
    Hide();
}

void MovementAssistantView::Update() {
    // Both are checked because the hint can be active with no target, when the hands view has no
    // node for the tile; the marker then stays where it is.
    if (_helpIsActive && _targetTile != nullptr) {
        // The offset is in interface units; the canvas's scale turns it into world units.
        Engine::Vector3 scale = Engine::Vector3::One();
        // With a parent scale of 0.01, an offset of 100 puts the marker 1 world unit above the
        // tile.
        if (_predictMovementHelper != nullptr && _predictMovementHelper->GetNode()->Parent() != nullptr) {
            scale = _predictMovementHelper->GetNode()->Parent()->LossyScale();
        }
        PlaceMarker(_targetTile->Position() +
                    Engine::Vector3{_offset.x * scale.x, _offset.y * scale.y, _offset.z * scale.z});
    }
}

void MovementAssistantView::PlaceMarker(Engine::Vector3 worldPosition) {
    if (_predictMovementHelper != nullptr) {
        _predictMovementHelper->GetNode()->Position(worldPosition);
    }
}

// Also cancels the pending round, so a caller that wants another hint must call
// StartAssistantTimer afterwards.
void MovementAssistantView::Hide() {
    StopTimer();
    _targetTile = nullptr;
    _helpIsActive = false;
    // The marker is parked far off the table and its node stays active.
    PlaceMarker({9999.0f, 9999.0f, 0.0f});
}

// Stopping the old timer first keeps a single round running however often this is called.
void MovementAssistantView::StartAssistantTimer() {
    StopTimer();
    _timer = StartRoutine(TimeHelper());
}

void MovementAssistantView::StopTimer() {
    _timer.Stop();
    _timer = {};
}

Engine::Routine MovementAssistantView::TimeHelper() {
    co_await Engine::WaitForSeconds{_timeToShowAssistant};
    // With hints off the round still runs and repeats, but picks no tile.
    if (_showPredictMovement) {
        HelperPredictionMovement();
    }
    co_await Engine::WaitForSeconds{_timeToHideShowedHelp};
    // Stops this very routine (it only ends once it returns) and starts the next round.
    Hide();
    StartAssistantTimer();
}

Controller::DominoTileWorld* MovementAssistantView::BestByTheRules(Controller::ITileCollection& collections,
                                                                   const Model::Rules& rules) {
    Controller::DominoTileWorld* best = nullptr;
    // Starts below zero so that a fitting tile worth 0, such as the double blank, can still be
    // chosen.
    int bestWorth = -1;
    for (Controller::DominoTileWorld* tile : collections.GetPlayerDeck(Model::Owner::Player1)) {
        for (Controller::DominoTileWorld* laid : collections.GetOpenTiles()) {
            const Controller::TileMovementValidation join =
                Controller::MovementValidatorController::GetValidatedPosition(tile, laid);
            if (!join.IsValidated) {
                continue;
            }
            // Where moves score, the points the move makes; where hands are counted, the pips it sheds.
            const int worth =
                rules.ScoresMoves()
                    ? Controller::OpenEnds::Points(Controller::OpenEnds::TotalAfter(collections, join))
                    : tile->Model.UpValue + tile->Model.DownValue;
            // Strictly greater, so the earlier tile wins a tie: of 6-4 and 5-5, both 10 pips, the
            // first in the deck stays.
            if (worth > bestWorth) {
                best = tile;
                bestWorth = worth;
            }
        }
    }
    return best;
}

void MovementAssistantView::HelperPredictionMovement() {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
    if (collections == nullptr) {
        return;
    }
    // The earliest laid tile that takes anything decides; then the first such tile of the hand. In the
    // other variants the hint speaks their scoring instead.
    const Controller::IDominoController* match = Controller::DependencyCache::DominoController();
    Controller::DominoTileWorld* playable =
        match != nullptr && match->GameRules().variant != Model::Variant::AllFives
            ? BestByTheRules(*collections, match->GameRules())
            : nullptr;
    // Reached with null under All Fives, without a match, or when no tile fitted an open one.
    if (playable == nullptr) {
        playable = Controller::MovementValidatorController::FirstPlayableTile(
            collections->GetPlayerDeck(Model::Owner::Player1), collections->MovementsDone());
    }
    if (playable == nullptr) {
        return;
    }
    ITilesUICollectionsView* hands = Controller::DependencyCache::TilesUICollectionsView();
    _targetTile = hands != nullptr ? hands->GetPlayerUITile(playable) : nullptr;
    _helpIsActive = true;
}

}  // namespace VornTemplates::Domino::View
