#pragma once

#include <vector>

#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;

// Every tile of the table and where each one is during a game: the two hands, the boneyard and the
// board in the order laid. It deals, answers the rules' questions about the lists and parks every
// tile again on a reset. Held by the match controller; registers as ITileCollection.
class TileCollections : public ITileCollection {
public:
    using Tiles = std::vector<DominoTileWorld*>;

    // The deal takes 7 + 7 tiles and keeps the eighth apart, so a set needs at least this many.
    static constexpr int kMinimumTiles = 15;

    explicit TileCollections(Tiles allDominoWorldTiles = {});

    void SetupServiceProvider();

    int BoneyardCount() const override;
    int MovementsDoneCount() const override;
    bool HaveTileToMakePlay(Model::Owner owner) override;
    Tiles GetOpenTiles() const override;
    Tiles& MovementsDone() override;
    Tiles& Boneyard() override;
    DominoTileWorld* FirstDominoInBoard() const override;
    Tiles& GetPlayerDeck(Model::Owner owner) override;

    Tiles& GetPlayerCollection(Model::Owner owner);
    void InitCollections();
    void Reset();
    void AddPlayerTile(Model::Owner owner, DominoTileWorld* tileWorld);
    void RemovePlayerTile(Model::Owner owner, DominoTileWorld* tileWorld);

    void ClearCollection(Tiles& list);
    void ResetTiles(DominoTileWorld* tile);
    void SetPlayerTiles(Model::Owner owner);
    void SetBoneyardTiles(Tiles& list);

    // The tile set: every tile before a deal, the boneyard as dealt afterwards.
    const Tiles& AllDominoWorldTiles() const { return _allDominoWorldTiles; }
    void AllDominoWorldTiles(Tiles tiles) { _allDominoWorldTiles = std::move(tiles); }

private:
    Tiles _allDominoWorldTiles;
    Tiles _player2Deck;
    Tiles _player1Deck;
    Tiles _boneyard;
    Tiles _movementsDone;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
