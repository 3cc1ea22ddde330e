#pragma once

#include <optional>
#include <string>
#include <vector>

#include "domino/controller/tile/TileMovementValidation.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {
class DominoTileRotationHandler;
class DominoTileWorld;
}  // namespace VornTemplates::Domino::Controller

namespace VornTemplates::Domino::View {

class DominoTileView;

// What a finger does to one hand tile: a press lifts it into the drag layer, moving it looks for the
// nearest board tile that takes it (the tile turns the way it would lie there and that board tile is
// highlighted), and letting go above the bottom fifth of the screen plays the last join found. Anywhere
// lower the tile goes back to its slot. Owned by its tile view, which forwards the pointer events and
// runs Update every frame.
class DominoTileUIDragging {
public:
    // Share of the screen height, from the bottom, in which a release puts the tile back.
    static constexpr int kReleaseBandPercent = 20;

    DominoTileUIDragging(DominoTileView* tileView, Engine::Node* transform,
                         Controller::DominoTileRotationHandler* rotHandler);

    void OnPointerDown(Engine::Vector2 screenPosition);
    void OnDrag(Engine::Vector2 screenPosition);
    // The pointer's position at the release decides between playing and putting back.
    void OnEndDrag();
    // Keeps a lifted tile under the finger.
    void Update();

    // Lays the tile, from its slot, at a place found earlier (one its tap marked, or one the keys
    // chose), the way a drop there would. False when the tile may not move now or that place no longer
    // takes it.
    bool PlayAt(const Controller::TileMovementValidation& place);

    // The keyboard's hold on the tile, which stays in its slot: the drag's preview of a join (the board
    // tile it joins highlighted, the points it would score) with the place marked; the keys play it
    // with PlayAt.
    void PreviewWithKeys(const Controller::TileMovementValidation& join);
    void ClearKeyPreview();
    // Enter with no place chosen: what a tap does.
    void TapWithKeys();

    bool CanInteract() const;
    // Every place the rules let this tile join, one join per place.
    std::vector<Controller::TileMovementValidation> PlacesToJoin() const;
    bool IsDragging() const { return _isDragging; }
    const std::optional<Controller::TileMovementValidation>& StoredMovement() const {
        return _movementValidation;
    }

    // The highest screen row, in pixels from the bottom, at which a release puts the tile back.
    static int ReleaseLimit(int screenHeight) { return screenHeight * kReleaseBandPercent / 100; }

private:
    Controller::DominoTileWorld* Tile() const;
    // Ends a drag whose view was emptied; true while the view shows no tile.
    bool LostTile();
    static Engine::Vector3 ScreenToWorld(Engine::Vector2 screenPosition);
    void HandleDragTiles(Controller::DominoTileWorld* boardTile);
    static void SetPreview(Controller::DominoTileWorld* boardTile);
    void SetTokenMovementPlayOnBoard(const Controller::TileMovementValidation& movement);
    void SetInitPosition();
    // A press released without a drag: the tile goes to its only place, or its places are marked.
    void PlayTapped();
    // The line that says why the tile was turned away: the match's reason, in the one sentence each
    // reason has. Nothing shows when no match is played or the match would take the tile somewhere.
    void ShowWhyRefused() const;
    // A press or Enter that may not move the tile now (the computer's turn, between games): the
    // match's reason, for a tile of the player's hand.
    void ShowWhyNotNow() const;
    // What a drag and the keys show of a join: the board tile highlighted and the points it scores.
    static void ShowPreview(const Controller::TileMovementValidation& join);
    // Takes the tile from its slot for a play that is not a drag, its preview cleared, so that it
    // starts its slide where the player sees it. False when the tile may not move now.
    bool TakeFromSlot();

    DominoTileView* _tileView;
    Engine::Node* _transform;
    Controller::DominoTileRotationHandler* _rotHandler;
    Engine::Vector3 _initDragPosition;
    Engine::Vector3 _targetPos;
    bool _isDragging = false;
    // Whether the pointer moved the tile since the press; a release without it is a tap.
    bool _moved = false;
    std::optional<Controller::TileMovementValidation> _movementValidation;
};

}  // namespace VornTemplates::Domino::View
