#include "domino/view/game/KeyboardPlayView.h"

#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileUIDragging.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/HandKeyFocus.h"
#include "domino/view/game/PlayFeedbackView.h"
#include "domino/view/game/RefusalLine.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusCycle.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

namespace {
using Engine::Input;
using Engine::KeyCode::DownArrow;
using Engine::KeyCode::Escape;
using Engine::KeyCode::LeftArrow;
using Engine::KeyCode::LeftShift;
using Engine::KeyCode::Return;
using Engine::KeyCode::RightArrow;
using Engine::KeyCode::RightShift;
using Engine::KeyCode::Space;
using Engine::KeyCode::Tab;
using Engine::KeyCode::UpArrow;

// Two joins closer than this (squared board units) are the same place.
constexpr float kSamePlaceSqr = 1e-10f;

Engine::Vector2 ScreenOf(const Engine::Node* node) {
    const Engine::Vector3 p =
        Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView().WorldToScreen(
            node->Position());
    return {p.x, p.y};
}

// What a press at this point would land on: a tile view when nothing covers it. A finger never lands
// outside the screen, where a panel that has slid away waits.
DominoTileView* TileUnder(Engine::Vector2 screen) {
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x >= static_cast<float>(Engine::Screen::Width()) ||
        screen.y >= static_cast<float>(Engine::Screen::Height())) {
        return nullptr;
    }
    Engine::Node* hit = Engine::EventSystem::Current().Raycast(screen);
    return hit != nullptr ? hit->GetComponentInParent<DominoTileView>() : nullptr;
}

std::size_t BoardSize() {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
    return collections != nullptr ? collections->MovementsDone().size() : 0;
}
}  // namespace

bool KeyboardPlayView::HasKeys() const {
    if (_hands == nullptr || _hands->RootPlayer() == nullptr ||
        Controller::DependencyCache::DominoController() == nullptr) {
        return false;
    }
    if (_menu != nullptr && _menu->mainMenuPanel != nullptr && _menu->mainMenuPanel->ActiveInHierarchy()) {
        return false;
    }
    // A window's shade, the menu or a full-screen notice over the hand row takes the keys; the row's
    // own tiles, or the bare table (with the clear catcher behind marked places), leave them here.
    Engine::Node* hit = Engine::EventSystem::Current().Raycast(ScreenOf(_hands->RootPlayer()));
    return hit == nullptr || hit->GetComponentInParent<DominoTileView>() != nullptr ||
           hit->GetComponentInParent<PlayFeedbackView>() != nullptr;
}

DominoTileView* KeyboardPlayView::FocusedTile() const {
    if (_hands == nullptr || !_engaged) {
        return nullptr;
    }
    for (DominoTileView* view : _hands->PlayerRowLeftToRight()) {
        if (view->TileWorld->Model.Index == _focusedTile) {
            return view;
        }
    }
    return nullptr;
}

void KeyboardPlayView::Update() {
    // Until a key goes down the hand shows no keyboard focus and no place, whoever holds the keys:
    // a game played by pointer alone never asks.
    if (!_engaged && !_place.has_value() && !Input::AnyKeyEvent()) {
        Engine::FocusFrame::Cover(_frame, nullptr, kFrameMargin);
        return;
    }
    const bool hasKeys = HasKeys();
    const bool pointerUsed = Engine::EventSystem::Current().IsPointerDown();
    if (!hasKeys || pointerUsed) {
        ClearPlace();
        if (pointerUsed) {
            _engaged = false;
        }
        Engine::FocusFrame::Cover(_frame, nullptr, kFrameMargin);
        return;
    }
    const std::vector<DominoTileView*> row = _hands->PlayerRowLeftToRight();
    std::vector<int> indices;
    indices.reserve(row.size());
    for (const DominoTileView* view : row) {
        indices.push_back(view->TileWorld->Model.Index);
    }
    const int slot = HandKeyFocus::Reselect(indices, _focusedTile, _focusedSlot);
    // Between two games the hand is empty for a moment: the focus comes back to its slot after the deal.
    if (!row.empty()) {
        Focus(slot >= 0 ? row[static_cast<std::size_t>(slot)] : nullptr, slot);
    }

    Controller::IDominoController* match = Controller::DependencyCache::DominoController();
    const bool humanTurn = match->CurrentTurn() == Model::Owner::Player1;
    DominoTileView* focused = slot >= 0 ? row[static_cast<std::size_t>(slot)] : nullptr;
    // A place belongs to one tile on one board, on the human's turn.
    if (_place.has_value() && (focused != _placeOwner || BoardSize() != _placeBoardSize || !humanTurn)) {
        ClearPlace();
    }
    HandleKeys(focused, humanTurn);

    DominoTileView* shown = FocusedTile();
    Engine::FocusFrame::Cover(
        _frame, shown != nullptr ? shown->GetNode()->GetComponent<Engine::RectTransform>() : nullptr,
        kFrameMargin);
}

void KeyboardPlayView::HandleKeys(DominoTileView* focused, bool humanTurn) {
    const bool shift = Input::GetKey(LeftShift) || Input::GetKey(RightShift);
    // A tile held by the pointer is the pointer's.
    if (focused != nullptr && focused->Drag()->IsDragging()) {
        return;
    }
    if (Input::GetKeyDown(Escape)) {
        ClearPlace();
        if (_menu != nullptr) {
            _menu->OpenSettingsInGame();
        }
        return;
    }
    const std::vector<DominoTileView*> row = _hands->PlayerRowLeftToRight();
    const int count = static_cast<int>(row.size());
    // The keys that step through the hand or the places keep stepping while held.
    if (Input::GetKeyDownOrRepeat(LeftArrow) || Input::GetKeyDownOrRepeat(RightArrow)) {
        const int direction = Input::GetKeyDownOrRepeat(RightArrow) ? 1 : -1;
        const int slot = Engine::FocusCycle::Step(_engaged ? _focusedSlot : -1, count, direction);
        _engaged = true;
        ClearPlace();
        Focus(slot >= 0 ? row[static_cast<std::size_t>(slot)] : nullptr, slot);
        return;
    }
    const bool forward = Input::GetKeyDownOrRepeat(DownArrow) || (Input::GetKeyDownOrRepeat(Tab) && !shift);
    const bool back = Input::GetKeyDownOrRepeat(UpArrow) || (Input::GetKeyDownOrRepeat(Tab) && shift);
    if (forward || back) {
        if (!_engaged || focused == nullptr) {
            _engaged = true;
            const int slot = FirstPlayableSlot();
            focused = slot >= 0 ? row[static_cast<std::size_t>(slot)] : nullptr;
            Focus(focused, slot);
        }
        if (focused != nullptr && humanTurn) {
            CyclePlaces(focused, forward ? 1 : -1);
        }
        return;
    }
    if (Input::GetKeyDown(Return)) {
        // With nothing to lay, the boneyard panel is what is in front: Enter takes from it.
        if (humanTurn && BoardSize() > 0 && !HandCanPlay() && DrawFromBoneyard()) {
            _engaged = true;
            return;
        }
        if (!_engaged || focused == nullptr) {
            _engaged = true;
            const int slot = FirstPlayableSlot();
            Focus(slot >= 0 ? row[static_cast<std::size_t>(slot)] : nullptr, slot);
            return;
        }
        if (humanTurn) {
            Play(focused);
        } else {
            // Out of turn the tile stays; the line says why, as for a tap.
            focused->Drag()->TapWithKeys();
        }
        return;
    }
    if (Input::GetKeyDown(Space)) {
        _engaged = true;
        // A draw the match refuses says why; an allowed one takes the tile a tap could reach.
        if (!RefuseDraw(nullptr) && humanTurn) {
            DrawFromBoneyard();
        }
    }
}

void KeyboardPlayView::Focus(DominoTileView* view, int slot) {
    _focusedSlot = slot;
    _focusedTile = view != nullptr ? view->TileWorld->Model.Index : -1;
}

int KeyboardPlayView::FirstPlayableSlot() const {
    const std::vector<DominoTileView*> row = _hands->PlayerRowLeftToRight();
    if (row.empty()) {
        return -1;
    }
    if (BoardSize() == 0) {
        return 0;
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!row[i]->Drag()->PlacesToJoin().empty()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void KeyboardPlayView::CyclePlaces(DominoTileView* focused, int direction) {
    // The first tile goes to the middle of the table: there is nothing to choose.
    if (BoardSize() == 0) {
        return;
    }
    const std::vector<Controller::TileMovementValidation> places = focused->Drag()->PlacesToJoin();
    if (places.empty()) {
        // As a tap would: a line says why the tile fits nowhere.
        ClearPlace();
        focused->Drag()->TapWithKeys();
        return;
    }
    int current = -1;
    if (_place.has_value()) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if ((places[i].Position - _place->Position).SqrMagnitude() < kSamePlaceSqr) {
                current = static_cast<int>(i);
            }
        }
    }
    _placeIndex = Engine::FocusCycle::Step(current, static_cast<int>(places.size()), direction);
    _place = places[static_cast<std::size_t>(_placeIndex)];
    _placeOwner = focused;
    _placeBoardSize = BoardSize();
    focused->Drag()->PreviewWithKeys(*_place);
}

void KeyboardPlayView::Play(DominoTileView* focused) {
    if (_place.has_value()) {
        const Controller::TileMovementValidation join = *_place;
        _place.reset();
        _placeOwner = nullptr;
        _placeIndex = -1;
        focused->Drag()->PlayAt(join);
        return;
    }
    focused->Drag()->TapWithKeys();
}

bool KeyboardPlayView::DrawFromBoneyard() const {
    if (_hands == nullptr) {
        return false;
    }
    // The tile a tap could reach: in the panel, on screen and not covered.
    for (DominoTileView* view : _hands->TilesUIBoneyard()) {
        if (view->TileWorld != nullptr && TileUnder(ScreenOf(view->GetNode())) == view) {
            return view->DrawFromBoneyard();
        }
    }
    return false;
}

bool KeyboardPlayView::HandCanPlay() const {
    for (DominoTileView* view : _hands->PlayerRowLeftToRight()) {
        if (!view->Drag()->PlacesToJoin().empty()) {
            return true;
        }
    }
    return false;
}

void KeyboardPlayView::ClearPlace() {
    if (!_place.has_value()) {
        return;
    }
    _place.reset();
    _placeIndex = -1;
    if (_placeOwner != nullptr && _placeOwner->TileWorld != nullptr) {
        _placeOwner->Drag()->ClearKeyPreview();
    }
    _placeOwner = nullptr;
}

}  // namespace VornTemplates::Domino::View
