/*
 * Shuffles and deals the domino pieces into two hands and a boneyard, then gathers them again for
 * the next game. Until Dealt is called, the hands and boneyard are the lists stored here;
 * afterwards their getters refill those lists from the match on each request, until Reset. A deal
 * shrinks the tile set to the boneyard and Reset refills it, so the order is Attach,
 * InitCollections, Dealt, and Reset before another deal. The board list is kept here throughout,
 * and its length decides how much of the match's line counts as shown.
 */
#include "domino/controller/tile/TileCollections.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/MatchTiles.h"
#include "domino/model/IListExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Controller {

namespace {

bool Contains(const TileCollections::Tiles& list, const DominoTileWorld* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Positions [first, last) of the shuffled set that exist; a short set deals short hands, never past
// its end.
TileCollections::Tiles Slice(const TileCollections::Tiles& set, std::size_t first, std::size_t last) {
    // Clamping both ends keeps the iterators valid: with 10 tiles, Slice(set, 8, 15) returns the
    // two at positions 8 and 9.
    first = std::min(first, set.size());
    last = std::min(last, set.size());
    return {set.begin() + static_cast<std::ptrdiff_t>(first),
            set.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace

TileCollections::TileCollections(Tiles allDominoWorldTiles)
    : _allDominoWorldTiles(std::move(allDominoWorldTiles)) {}

void TileCollections::SetupServiceProvider() {
    // If the interface is already taken, the handle comes back empty and the earlier service stays
    // registered.
    _registration = Model::ServiceLocator::Instance().Register<ITileCollection>(this);
}

void TileCollections::Attach(const Model::Match* match, const MatchTiles* tiles) {
    _match = match;
    _tiles = tiles;
}

void TileCollections::Dealt() {
    // Needs Attach first. The flag is set only when both pointers are present, which is why the
    // getters use them without a null check.
    _showsMatch = _match != nullptr && _tiles != nullptr;
}

int TileCollections::BoneyardCount() const {
    return static_cast<int>(_showsMatch ? _match->Boneyard().size() : _boneyard.size());
}

int TileCollections::MovementsDoneCount() const {
    return static_cast<int>(_movementsDone.size());
}

bool TileCollections::HaveTileToMakePlay(Model::Owner owner) {
    return _match != nullptr && _match->CanPlay(owner);
}

TileCollections::Tiles TileCollections::GetOpenTiles() const {
    Tiles open;
    if (_tiles == nullptr) {
        return open;
    }
    for (const Model::LaidTile& laid : ShownLine()) {
        if (Model::RuleBook::IsOpen(laid)) {
            open.push_back(_tiles->PieceOf(laid.tile));
        }
    }
    return open;
}

std::vector<Model::LaidTile> TileCollections::ShownLine() const {
    // The match can be a move ahead of the board list, so the line is cut to the number of
    // movements recorded here.
    return _match != nullptr ? _match->LineAsOf(_movementsDone.size()) : std::vector<Model::LaidTile>{};
}

TileCollections::Tiles& TileCollections::MovementsDone() {
    return _movementsDone;
}

TileCollections::Tiles& TileCollections::Boneyard() {
    if (_showsMatch) {
        // Overwrites the stored list, so changes a caller makes through the returned reference
        // last only until the next call while the match is shown.
        _boneyard = _tiles->PiecesOf(_match->Boneyard());
    }
    return _boneyard;
}

DominoTileWorld* TileCollections::FirstDominoInBoard() const {
    return _movementsDone.empty() ? nullptr : _movementsDone.front();
}

TileCollections::Tiles& TileCollections::GetPlayerDeck(Model::Owner owner) {
    Tiles& hand = Hand(owner);
    if (_showsMatch) {
        hand = _tiles->PiecesOf(_match->Hand(owner));
    }
    return hand;
}

TileCollections::Tiles& TileCollections::GetPlayerCollection(Model::Owner owner) {
    return GetPlayerDeck(owner);
}

TileCollections::Deal TileCollections::InitCollections() {
    // Shuffle works in place, so `shuffled` is the tile set itself and not a copy.
    Tiles& shuffled = Model::IListExtensions::Shuffle(_allDominoWorldTiles);
    _player1Deck = Slice(shuffled, 0, 7);
    // Position 7 goes to nobody: it stays in the boneyard with the rest.
    _player2Deck = Slice(shuffled, 8, 15);
    SetPlayerTiles(Model::Owner::Player1);
    SetPlayerTiles(Model::Owner::Player2);
    // Must follow both hands, as it takes their tiles out of the set. With 28 tiles, 14 are left,
    // the one at position 7 among them.
    SetBoneyardTiles(shuffled);
    return {_player1Deck, _player2Deck, _boneyard};
}

void TileCollections::Reset() {
    ClearCollection(_movementsDone);
    // The game put away as the match last had it; until the next deal nothing is in play.
    ClearCollection(GetPlayerDeck(Model::Owner::Player1));
    ClearCollection(GetPlayerDeck(Model::Owner::Player2));
    ClearCollection(Boneyard());
    // Cleared last: the getters above still need it to fetch the match's final hands and boneyard
    // rather than older lists.
    _showsMatch = false;
}

void TileCollections::AddPlayerTile(Model::Owner owner, DominoTileWorld* tileWorld) {
    // Changes the stored list only; while the match is shown, the next GetPlayerDeck replaces it
    // with the match's hand.
    Hand(owner).push_back(tileWorld);
}

void TileCollections::RemovePlayerTile(Model::Owner owner, DominoTileWorld* tileWorld) {
    Tiles& hand = Hand(owner);
    const auto it = std::find(hand.begin(), hand.end(), tileWorld);
    if (it != hand.end()) {
        hand.erase(it);
    }
}

void TileCollections::ClearCollection(Tiles& list) {
    for (DominoTileWorld* tile : list) {
        ResetTiles(tile);
    }
    list.clear();
}

void TileCollections::ResetTiles(DominoTileWorld* tile) {
    if (tile == nullptr) {
        return;
    }
    tile->SetRotation(Model::TileFacing::Up);
    tile->SetBlankSprite();
    if (ITileRootWorldHandler* roots = DependencyCache::TileWorldRootHandler()) {
        roots->SetRoot(Model::TilePlace::InitMatch, tile);
    }
    // Dealt tiles left the set and must return to it, while boneyard tiles never left; the check
    // keeps those from being added twice.
    if (!Contains(_allDominoWorldTiles, tile)) {
        _allDominoWorldTiles.push_back(tile);
    }
}

void TileCollections::SetPlayerTiles(Model::Owner owner) {
    ITileRootWorldHandler* roots = DependencyCache::TileWorldRootHandler();
    Tiles& hand = Hand(owner);
    for (DominoTileWorld* tile : hand) {
        if (roots != nullptr) {
            roots->SetRoot(owner, tile);
        }
        tile->Model.SetPlace(owner);
        tile->SetRotation(Model::TileFacing::Up);
        tile->SetOwner(owner);
    }
    if (View::ITilesUICollectionsView* view = DependencyCache::TilesUICollectionsView()) {
        view->SetUITiles(hand, owner);
    }
}

void TileCollections::SetBoneyardTiles(Tiles& list) {
    // Edits the caller's list in place; during a deal that is the tile set.
    Model::IListExtensions::RemoveSameItemList(list, _player1Deck);
    Model::IListExtensions::RemoveSameItemList(list, _player2Deck);
    _boneyard = list;
    if (View::ITilesUICollectionsView* view = DependencyCache::TilesUICollectionsView()) {
        view->SetBoneyardTiles(_boneyard);
    }
    for (DominoTileWorld* tile : _boneyard) {
        tile->Model.Place = Model::TilePlace::Boneyard;
        tile->SetRotation(Model::TileFacing::Up);
    }
}

}  // namespace VornTemplates::Domino::Controller
