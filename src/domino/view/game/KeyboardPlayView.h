#pragma once

#include <optional>

#include "domino/controller/tile/TileMovementValidation.h"
#include "engine/core/Component.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::View {

class DominoTileView;
class MainMenuView;
class TilesCollectionsView;

// Playing without a pointer. While the table is in front of the player (a match is on and no menu or
// window covers the hand): Left and Right move a focus along the hand, Up, Down and Tab (Shift+Tab
// back) go round the places the focused tile can join, each shown by the drag's preview (these keys
// repeat while held; Enter, Space and Escape do not), Enter plays
// it there (with no place chosen it does what a tap does), Space draws from the boneyard panel when a
// tap could (so does Enter while nothing in the hand fits), and Escape opens the in-game menu. The focus
// shows once a key is used and goes when the player touches the screen. Everything is played through the
// tile's own drag and tap.
class KeyboardPlayView final : public Engine::Component {
public:
    static constexpr float kFrameMargin = 12.0f;

    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    // Whether the keys belong to the table now (menus and windows get them otherwise).
    bool HasKeys() const;
    // The focused hand tile, or null.
    DominoTileView* FocusedTile() const;
    // The place chosen with Up, Down or Tab for the focused tile, if any.
    const std::optional<Controller::TileMovementValidation>& ChosenPlace() const { return _place; }

    // Set by the scene.
    TilesCollectionsView* _hands = nullptr;
    MainMenuView* _menu = nullptr;
    // The outline laid over the focused tile.
    Engine::Node* _frame = nullptr;

private:
    void HandleKeys(DominoTileView* focused, bool humanTurn);
    void CyclePlaces(DominoTileView* focused, int direction);
    void Play(DominoTileView* focused);
    // True when a boneyard tile was taken.
    bool DrawFromBoneyard() const;
    // Whether any tile of the hand joins the board somewhere.
    bool HandCanPlay() const;
    void ClearPlace();
    void Focus(DominoTileView* view, int slot);
    // The first tile of the hand that joins somewhere, else the first tile.
    int FirstPlayableSlot() const;

    int _focusedTile = -1;
    int _focusedSlot = -1;
    bool _engaged = false;
    std::optional<Controller::TileMovementValidation> _place;
    // Who the place was chosen for, and on which board.
    DominoTileView* _placeOwner = nullptr;
    std::size_t _placeBoardSize = 0;
    int _placeIndex = -1;
};

}  // namespace VornTemplates::Domino::View
