#include "domino/view/game/DominoTileUIDragging.h"

#include <algorithm>
#include <string>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/interfaces/IPlayFeedbackView.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileMove.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/Refusal.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/RefusalLine.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace VornTemplates::Domino::View {

namespace {
using Controller::DependencyCache;
using Controller::DominoTileWorld;
using Controller::TileMovementValidation;

// Two join positions closer than this (squared board units) are the same place.
constexpr float kSamePositionSqr = 1e-10f;

// The hand's aids are optional: a scene without them plays the same.
IPlayFeedbackView* Feedback() {
    return Model::ServiceLocator::Instance().Find<IPlayFeedbackView>();
}
}  // namespace

DominoTileUIDragging::DominoTileUIDragging(DominoTileView* tileView, Engine::Node* transform,
                                           Controller::DominoTileRotationHandler* rotHandler)
    : _tileView(tileView), _transform(transform), _rotHandler(rotHandler) {}

DominoTileWorld* DominoTileUIDragging::Tile() const {
    return _tileView->TileWorld;
}

Engine::Vector3 DominoTileUIDragging::ScreenToWorld(Engine::Vector2 screenPosition) {
    // The interface canvas follows the same camera, so this world point is also where the finger is
    // over the hand row.
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    Engine::Vector3 world = view.ScreenToWorld({screenPosition.x, screenPosition.y, 0.0f});
    // Depth is dropped so that the distances to laid tiles and the dragged tile's own position
    // start from one plane.
    world.z = 0.0f;
    return world;
}

bool DominoTileUIDragging::CanInteract() const {
    // A view in the pool shows no tile and has nothing to lift.
    if (Tile() == nullptr || Tile()->TileOwner == Model::Owner::Player2) {
        return false;
    }
    // Only on the human's turn: not while the computer plays, nor between the end of a match and the
    // next.
    Controller::IDominoController* match = DependencyCache::DominoController();
    // Without a match controller there is no turn to check, and the tile may be lifted.
    return match == nullptr || match->CurrentTurn() == Model::Owner::Player1;
}

void DominoTileUIDragging::OnPointerDown(Engine::Vector2 screenPosition) {
    if (!CanInteract()) {
        ShowWhyNotNow();
        return;
    }
    // First, so that a tile lifted for its marked places is back in its slot before the slot is read.
    if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->SetDragging(true);
    }
    _initDragPosition = _transform->LocalPosition();
    _targetPos = ScreenToWorld(screenPosition);
    _isDragging = true;
    _moved = false;
    if (ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        hands->SetTileDrag(_transform);
    }
    if (IMovementAssistant* assistant = DependencyCache::MovementAssistant()) {
        assistant->Hide();
    }
}

// Has a side effect besides its answer: it ends a drag whose tile has gone. The input handlers
// call it before they use Tile(), which would otherwise be null there.
bool DominoTileUIDragging::LostTile() {
    // The table was cleared under the finger (the match ended mid-drag): the view is back in the pool.
    if (_isDragging && Tile() == nullptr) {
        _isDragging = false;
        _movementValidation.reset();
    }
    return Tile() == nullptr;
}

void DominoTileUIDragging::Update() {
    if (!LostTile() && _isDragging) {
        // _targetPos is already set by the press, so the tile goes to the finger even before the
        // first drag event arrives.
        _transform->Position(_targetPos);
    }
}

void DominoTileUIDragging::OnDrag(Engine::Vector2 screenPosition) {
    if (LostTile() || !_isDragging) {
        return;
    }
    _targetPos = ScreenToWorld(screenPosition);
    _moved = true;
    // Over the band a release puts the tile back: nothing would be laid, so nothing is previewed.
    if (screenPosition.y <= static_cast<float>(ReleaseLimit(Engine::Screen::Height()))) {
        if (_movementValidation.has_value()) {
            _movementValidation.reset();
            ClearKeyPreview();
        }
        return;
    }
    Controller::ITileCollection* collections = DependencyCache::TilesCollections();
    if (collections == nullptr) {
        return;
    }
    // A tile the match has shut in on every side takes nothing: only the open ones are tried.
    std::vector<DominoTileWorld*> candidates = collections->GetOpenTiles();
    if (candidates.empty()) {
        return;
    }
    const Engine::Vector3 finger = _targetPos;
    std::stable_sort(candidates.begin(), candidates.end(), [finger](DominoTileWorld* a, DominoTileWorld* b) {
        return Engine::Vector3::Distance(a->GetNode()->Position(), finger) <
               Engine::Vector3::Distance(b->GetNode()->Position(), finger);
    });
    DominoTileWorld* picked = candidates.front();
    for (DominoTileWorld* candidate : candidates) {
        if (Controller::MovementValidatorController::GetValidatedPosition(Tile(), candidate).IsValidated) {
            picked = candidate;
            break;
        }
    }
    HandleDragTiles(picked);
}

// The stored join outlives the moment it was found: an invalid candidate doesn't clear it, so the
// tile keeps its facing and a release over the board still plays the last place that fitted.
void DominoTileUIDragging::HandleDragTiles(DominoTileWorld* boardTile) {
    const TileMovementValidation found =
        Controller::MovementValidatorController::GetValidatedPosition(Tile(), boardTile);
    if (found.IsValidated) {
        // The same place found again on a later drag step ends here, so the sound is played once
        // for each change of place and not on every pointer movement.
        if (_movementValidation.has_value() &&
            (_movementValidation->Position - found.Position).SqrMagnitude() < kSamePositionSqr) {
            return;
        }
        _movementValidation = found;
        if (Controller::ISoundController* sound = DependencyCache::SoundController()) {
            sound->PlayFX(Controller::AudioID::TILEMATCH);
        }
    }
    if (_movementValidation.has_value() && _movementValidation->IsValidated) {
        const Model::TileFacing facing = _movementValidation->Direction;
        // The board tile and the hand view each hold a rotation of their own, so both are turned
        // to the facing of the join.
        Tile()->SetRotation(facing);
        _rotHandler->SetRotation(facing);
        ShowPreview(*_movementValidation);
    }
}

void DominoTileUIDragging::ShowPreview(const TileMovementValidation& join) {
    SetPreview(join.TileOnBoard);
    if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->SetPendingJoin(&join);
    }
}

// Prepares a move that has no drag behind it by recording the slot as both the place to return to
// and the place the tile starts from. It moves nothing itself, so a caller may still give up after
// it returned true.
bool DominoTileUIDragging::TakeFromSlot() {
    if (LostTile() || _isDragging || !CanInteract()) {
        return false;
    }
    ClearKeyPreview();
    _initDragPosition = _transform->LocalPosition();
    _targetPos = _transform->Position();
    _targetPos.z = 0.0f;
    return true;
}

void DominoTileUIDragging::PreviewWithKeys(const TileMovementValidation& join) {
    // A join that was worked out for another tile is ignored, as is any key preview while the
    // pointer holds this one.
    if (LostTile() || _isDragging || join.TileInteraction != Tile()) {
        return;
    }
    ShowPreview(join);
    if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->ShowChoices({join});
    }
}

void DominoTileUIDragging::ClearKeyPreview() {
    if (IPreviewTileView* preview = DependencyCache::TilePreview()) {
        preview->Hide();
    }
    // A null join and an empty list withdraw what PreviewWithKeys showed.
    if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->SetPendingJoin(nullptr);
        feedback->ShowChoices({});
    }
}

void DominoTileUIDragging::TapWithKeys() {
    if (TakeFromSlot()) {
        PlayTapped();
    } else if (!CanInteract()) {
        ShowWhyNotNow();
    }
}

void DominoTileUIDragging::ShowWhyNotNow() const {
    // Only the player's own hand tiles: a press on the computer's row or an empty view tries nothing.
    if (Tile() != nullptr && Tile()->Model.Place == Model::TilePlace::Player1Stack) {
        ShowWhyRefused();
    }
}

void DominoTileUIDragging::SetPreview(DominoTileWorld* boardTile) {
    IPreviewTileView* preview = DependencyCache::TilePreview();
    if (preview == nullptr || boardTile == nullptr) {
        return;
    }
    // The marker goes onto the laid tile that is being joined, not onto the spot where the new
    // tile will land. It only needs two angles: Left and Right share 90 degrees, Up and Down share
    // 0.
    const Engine::Vector3 local = boardTile->GetNode()->LocalPosition();
    const Model::TileFacing facing = boardTile->RotationHandler.Rotation;
    const bool sideways = facing == Model::TileFacing::Right || facing == Model::TileFacing::Left;
    preview->SetPosition({local.x, local.y, -3.0f}).SetEuler({0.0f, 0.0f, sideways ? 90.0f : 0.0f});
}

void DominoTileUIDragging::OnEndDrag() {
    if (LostTile() || !_isDragging) {
        return;
    }
    _isDragging = false;
    if (IMovementAssistant* assistant = DependencyCache::MovementAssistant()) {
        assistant->StartAssistantTimer();
    }
    if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->SetDragging(false);
        feedback->SetPendingJoin(nullptr);
    }
    if (!_moved) {
        PlayTapped();
        return;
    }
    const int y = static_cast<int>(Engine::EventSystem::Current().PointerPosition().y);
    if (y > ReleaseLimit(Engine::Screen::Height())) {
        Controller::ITileCollection* collections = DependencyCache::TilesCollections();
        if (collections == nullptr || collections->MovementsDone().empty()) {
            // Any tile may open the board.
            SetTokenMovementPlayOnBoard(Controller::TileMove::Opening(Tile()));
        } else if (_movementValidation.has_value() && _movementValidation->IsValidated) {
            SetTokenMovementPlayOnBoard(*_movementValidation);
        } else {
            SetInitPosition();
            ShowWhyRefused();
        }
        return;
    }
    if (Tile()->Model.Place != Model::TilePlace::Boneyard) {
        SetInitPosition();
    }
}

void DominoTileUIDragging::PlayTapped() {
    Controller::ITileCollection* collections = DependencyCache::TilesCollections();
    if (collections != nullptr && collections->MovementsDone().empty()) {
        SetTokenMovementPlayOnBoard(Controller::TileMove::Opening(Tile()));
        return;
    }
    const std::vector<TileMovementValidation> places = PlacesToJoin();
    if (places.size() == 1) {
        SetTokenMovementPlayOnBoard(places.front());
        return;
    }
    SetInitPosition();
    if (places.empty()) {
        ShowWhyRefused();
    } else if (IPlayFeedbackView* feedback = Feedback()) {
        feedback->ShowChoices(places);
    }
}

bool DominoTileUIDragging::PlayAt(const TileMovementValidation& place) {
    // TakeFromSlot stands last because it clears the key preview and overwrites the recorded
    // positions; a place that doesn't belong to this tile must not cause that.
    if (place.TileInteraction != Tile() || place.TileOnBoard == nullptr || !place.IsValidated ||
        !TakeFromSlot()) {
        return false;
    }
    // Asked again: the board may have changed since the place was found.
    const TileMovementValidation join =
        Controller::MovementValidatorController::GetValidatedPosition(Tile(), place.TileOnBoard);
    // A valid answer isn't enough: the laid tile may now accept this one at another spot, and the
    // player chose the earlier one.
    if (!join.IsValidated || (join.Position - place.Position).SqrMagnitude() >= kSamePositionSqr) {
        return false;
    }
    SetTokenMovementPlayOnBoard(join);
    return true;
}

std::vector<TileMovementValidation> DominoTileUIDragging::PlacesToJoin() const {
    std::vector<TileMovementValidation> places;
    Controller::ITileCollection* collections = DependencyCache::TilesCollections();
    if (collections == nullptr) {
        return places;
    }
    for (DominoTileWorld* boardTile : collections->MovementsDone()) {
        const TileMovementValidation join =
            Controller::MovementValidatorController::GetValidatedPosition(Tile(), boardTile);
        if (!join.IsValidated) {
            continue;
        }
        // Two laid tiles can report the same spot. Counting it once matters to PlayTapped, which
        // would otherwise offer a choice between identical places instead of playing the tile.
        const bool known =
            std::any_of(places.begin(), places.end(), [&join](const TileMovementValidation& p) {
                return (p.Position - join.Position).SqrMagnitude() < kSamePositionSqr;
            });
        if (!known) {
            places.push_back(join);
        }
    }
    return places;
}

void DominoTileUIDragging::ShowWhyRefused() const {
    const Controller::IDominoController* dc = DependencyCache::DominoController();
    const Model::Match* match = dc != nullptr ? dc->CurrentMatch() : nullptr;
    if (match == nullptr) {
        return;
    }
    ShowRefusal(match->CheckPlayAnywhere(Model::Owner::Player1, dc->NumberOf(Tile())));
}

void DominoTileUIDragging::SetTokenMovementPlayOnBoard(const TileMovementValidation& movement) {
    // Copied: the stored join is cleared below while this is still in use.
    const TileMovementValidation join = movement;
    DominoTileWorld* tile = Tile();
    // The move starts from where the player last saw the tile: under the finger after a drag, or
    // in its slot when TakeFromSlot set _targetPos.
    tile->GetNode()->Position(_targetPos);
    // The match hears of the move when the tile has arrived. A move the match refuses (the last tile
    // still on its way, the turn already passed) goes back to the hand.
    if (!Controller::TileMove::Play(join, Model::Owner::Player1, true)) {
        SetInitPosition();
        return;
    }
    // Reached only once the move was accepted; clearing the join keeps it from being played again
    // by a later drag of this view.
    if (IPreviewTileView* preview = DependencyCache::TilePreview()) {
        preview->Hide();
    }
    _movementValidation.reset();
}

void DominoTileUIDragging::SetInitPosition() {
    if (IPreviewTileView* preview = DependencyCache::TilePreview()) {
        preview->Hide();
    }
    // The parent is restored before the local position is written, because _initDragPosition is
    // relative to the hand row and would mean another place under a different parent.
    if (ITilesUICollectionsView* hands = DependencyCache::TilesUICollectionsView()) {
        _transform->SetParent(hands->RootPlayer(), true);
    }
    _transform->LocalPosition(_initDragPosition);
    _rotHandler->SetRotation(Model::TileFacing::Up);
    // Forgets the join as well, so the next drag can't play a place found during this one.
    _movementValidation.reset();
}

}  // namespace VornTemplates::Domino::View
