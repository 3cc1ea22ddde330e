/*
 * Keeps the interface tiles in lists that stand for where each tile is: the free pool _tilesUI,
 * the two hands, the boneyard and the finished moves. Dealing takes views from the pool and binds
 * them to world tiles, drawing moves one from the boneyard to a hand, and playing moves one to the
 * finished list. ResetTiles gathers them all back into the pool and unbinds them, so it has to run
 * before views can be dealt again. Changes to a hand end in ReorderTiles, which slides the row
 * into place over several frames.
 */
#include "domino/view/game/TilesCollectionsView.h"

#include <algorithm>
#include <functional>

#include "domino/controller/TweenExtensions.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/game/DominoTileView.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

void TilesCollectionsView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<ITilesUICollectionsView>(this);
}

// The nodes follow list order, that is, the order in which views joined the hand, which need not
// match the order on screen.
std::vector<Engine::Node*> TilesCollectionsView::NodesOf(const Views& views) {
    std::vector<Engine::Node*> nodes;
    nodes.reserve(views.size());
    for (DominoTileView* view : views) {
        nodes.push_back(view->GetNode());
    }
    return nodes;
}

std::vector<Engine::Node*> TilesCollectionsView::TilesUIPlayer2() const {
    return NodesOf(_tilesUIPlayer2);
}

std::vector<Engine::Node*> TilesCollectionsView::TilesUIPlayer1() const {
    return NodesOf(_tilesUIPlayer1);
}

// Compares by pointer, so it finds the view bound to this very tile object, not one with equal
// values.
DominoTileView* TilesCollectionsView::FindView(const Views& views, const Controller::DominoTileWorld* tile) {
    const auto it = std::find_if(views.begin(), views.end(),
                                 [tile](const DominoTileView* view) { return view->TileWorld == tile; });
    return it != views.end() ? *it : nullptr;
}

// Does nothing when the view is absent, and keeps the order of those that remain.
void TilesCollectionsView::Take(Views& from, DominoTileView* view) {
    const auto it = std::find(from.begin(), from.end(), view);
    if (it != from.end()) {
        from.erase(it);
    }
}

Engine::Node* TilesCollectionsView::GetPlayerUITile(Controller::DominoTileWorld* tile) {
    DominoTileView* view = FindView(_tilesUIPlayer1, tile);
    return view != nullptr ? view->GetNode() : nullptr;
}

void TilesCollectionsView::RevealBoneyardTiles(bool value) {
    for (DominoTileView* view : _tilesUIBoneyard) {
        if (value) {
            view->SetInitSprite();
        } else {
            view->SetBlankSprite();
        }
    }
}

// The index stays inside the list only because the upper bound of Range is taken as exclusive; the
// check above keeps an empty range from being asked for.
Controller::DominoTileWorld* TilesCollectionsView::GetRandomBoneyardTile() {
    if (_tilesUIBoneyard.empty()) {
        return nullptr;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(_tilesUIBoneyard.size()));
    return _tilesUIBoneyard[static_cast<std::size_t>(index)]->TileWorld;
}

void TilesCollectionsView::ResetTiles() {
    // Gathers every list into the pool first, so the loop below also covers views that were never
    // dealt.
    for (Views* list : {&_tilesUIPlayer1, &_tilesUIPlayer2, &_tilesUIBoneyard, &_movementsDone}) {
        _tilesUI.insert(_tilesUI.end(), list->begin(), list->end());
        list->clear();
    }
    for (DominoTileView* view : _tilesUI) {
        Engine::Node* node = view->GetNode();
        // Played views were switched off by Remove and must be visible again for the next deal.
        node->SetActive(true);
        node->SetParent(GetNode(), true);
        view->SetBlankSprite();
        // A null TileWorld is what GetUITileAvailable looks for; a view that kept its tile would
        // never be dealt again.
        view->TileWorld = nullptr;
        node->Name("DominoTileUI");
        view->RotationHandler.ResetRotation();
    }
    OrderTokensVisual();
}

// Any owner other than Player1 is treated as the second player. The view keeps its TileWorld after
// leaving the hand, so it does not count as free until ResetTiles.
void TilesCollectionsView::Remove(Controller::DominoTileWorld* tileWorld, Model::Owner owner) {
    Views& hand = owner == Model::Owner::Player1 ? _tilesUIPlayer1 : _tilesUIPlayer2;
    DominoTileView* view = FindView(hand, tileWorld);
    if (view == nullptr) {
        return;
    }
    view->GetNode()->SetParent(GetNode(), true);
    view->GetNode()->SetActive(false);
    // Must come before ReorderTiles, which would otherwise still give the played tile a place in
    // the row. After the last tile the hand is empty and ReorderTiles only logs.
    Take(hand, view);
    ReorderTiles(hand, _easeOnRuntime, false);
    _movementsDone.push_back(view);
}

void TilesCollectionsView::AddTileFromBoneyard(Controller::DominoTileWorld* tile, Model::Owner owner) {
    // The tiles left in the panel stay where they are instead of closing the gap.
    SetGridEnabled(false);
    // The world tile changes owner even when no boneyard view shows it and the method returns
    // early below.
    tile->SetOwner(owner);
    DominoTileView* view = FindView(_tilesUIBoneyard, tile);
    if (view == nullptr) {
        return;
    }
    view->GetNode()->SetActive(true);
    Take(_tilesUIBoneyard, view);
    if (owner == Model::Owner::Player1) {
        // The face is shown at once here, so the reorder below is told not to set it on arrival.
        view->SetInitSprite();
        _tilesUIPlayer1.push_back(view);
        view->GetNode()->SetParent(_rootPlayer, true);
    } else {
        _tilesUIPlayer2.push_back(view);
        view->SetBlankSprite();
        view->GetNode()->SetParent(RootAI, true);
    }
    ReorderTiles(owner == Model::Owner::Player1 ? _tilesUIPlayer1 : _tilesUIPlayer2, _easeOnRuntime, false);
}

// Appends to the hand without clearing it. When the pool runs out, the remaining tiles get no
// view, but those already dealt are still laid out.
void TilesCollectionsView::SetUITiles(const Tiles& tiles, Model::Owner owner) {
    for (Controller::DominoTileWorld* tile : tiles) {
        DominoTileView* view = GetUITileAvailable();
        if (view == nullptr) {
            break;
        }
        view->Set(tile);
        if (owner == Model::Owner::Player1) {
            _tilesUIPlayer1.push_back(view);
            view->GetNode()->SetParent(_rootPlayer, true);
        } else {
            // Has to follow Set, so that the opponent's tile ends up blank whatever sprite binding
            // gave it.
            view->SetBlankSprite();
            _tilesUIPlayer2.push_back(view);
            view->GetNode()->SetParent(RootAI, true);
        }
        Take(_tilesUI, view);
    }
    const bool human = owner == Model::Owner::Player1;
    // The human's tiles get their faces as each one finishes its slide; the opponent's row passes
    // false and stays blank.
    ReorderTiles(human ? _tilesUIPlayer1 : _tilesUIPlayer2, _easeInitial, human);
}

void TilesCollectionsView::SetBoneyardTiles(const Tiles& tiles) {
    // The grid places these tiles, which is why no ReorderTiles follows. AddTileFromBoneyard
    // switches it off again.
    SetGridEnabled(true);
    for (Controller::DominoTileWorld* tile : tiles) {
        DominoTileView* view = GetUITileAvailable();
        if (view == nullptr) {
            break;
        }
        view->Set(tile);
        view->RotationHandler.SetRotation(Model::TileFacing::Up);
        view->GetNode()->SetParent(RootBoneyard, true);
        _tilesUIBoneyard.push_back(view);
        Take(_tilesUI, view);
    }
}

void TilesCollectionsView::SetTileDrag(Engine::Node* token) {
    token->SetParent(rootDragTile, true);
}

void TilesCollectionsView::SetGridEnabled(bool value) {
    if (gridBoneyard != nullptr) {
        gridBoneyard->Enabled(value);
    }
}

DominoTileView* TilesCollectionsView::GetUITileAvailable() const {
    const auto it = std::find_if(_tilesUI.begin(), _tilesUI.end(),
                                 [](const DominoTileView* view) { return view->TileWorld == nullptr; });
    return it != _tilesUI.end() ? *it : nullptr;
}

// Measures the first view and takes its width for the whole row. The empty check has to come
// first, since front() on an empty vector is undefined. Without a RectTransform the size is zero
// and only _spacing separates the tiles.
void TilesCollectionsView::ReorderTiles(const Views& tokens, Engine::Ease ease, bool setInitSprite) {
    if (tokens.empty()) {
        Engine::Log::Info("not tokens to order");
        return;
    }
    const auto* rect = tokens.front()->GetNode()->GetComponent<Engine::RectTransform>();
    _size = rect != nullptr ? rect->Size() : Engine::Vector2{};
    StartRoutine(LayoutRoutine(tokens, ease, setInitSprite));
}

TilesCollectionsView::Views TilesCollectionsView::PlayerRowLeftToRight() const {
    Views row;
    for (DominoTileView* view : _tilesUIPlayer1) {
        // Unbound views are left out because the sort below reads the index through TileWorld.
        if (view->TileWorld != nullptr) {
            row.push_back(view);
        }
    }
    // The layout puts the lowest index at the right end.
    std::stable_sort(row.begin(), row.end(), [](const DominoTileView* a, const DominoTileView* b) {
        return a->TileWorld->Model.Index > b->TileWorld->Model.Index;
    });
    return row;
}

// Works on its own copy of the hand, since tiles may be played or drawn while it waits between
// frames. Every view must have a TileWorld when it starts, because the sort reads the index from
// it.
Engine::Routine TilesCollectionsView::LayoutRoutine(Views tokens, Engine::Ease ease, bool setInitSprite) {
    std::stable_sort(tokens.begin(), tokens.end(), [](const DominoTileView* a, const DominoTileView* b) {
        return a->TileWorld->Model.Index < b->TileWorld->Model.Index;
    });
    const float count = static_cast<float>(tokens.size());
    // Half the step between neighbours. With a spacing of 10 and a width of 90 it is 50, so three
    // tiles get x = 100, 0 and -100.
    const float half = (_spacing + _size.x) / 2.0f;
    for (std::size_t j = 0; j < tokens.size(); ++j) {
        DominoTileView* view = tokens[j];
        // Centred on the row's origin; the lowest index takes the right end.
        const Engine::Vector3 target{half * (count - 1.0f) - 2.0f * half * static_cast<float>(j), 0.0f, 0.0f};
        std::function<void()> onArrived;
        if (setInitSprite) {
            onArrived = [view] { view->SetInitSprite(); };
        }
        Controller::TweenExtensions::DOLocalMove(view->GetNode(), target, kSlideSeconds, ease, 0.0f,
                                                 std::move(onArrived));
        // One tile sets off per frame, so the slides start one after another.
        co_await Engine::NextFrame{};
    }
}

// Stacks all children diagonally, starting from the last: of three, the last lies at (0, 0), the
// middle one at (1, 1) and the first at (2, 2).
void TilesCollectionsView::OrderTokensVisual() {
    const std::vector<Engine::Node*> children = GetNode()->Children();
    float k = 0.0f;
    for (auto it = children.rbegin(); it != children.rend(); ++it, k += 1.0f) {
        (*it)->LocalPosition({k, k, 0.0f});
    }
}

}  // namespace VornTemplates::Domino::View
