#pragma once

#include <vector>

#include "domino/controller/interfaces/ITileCollection.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Owner.h"

namespace VornTemplates::Domino::Model {
class Match;
}

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class MatchTiles;

// Every tile of the table and where each one is during a game: the two hands, the boneyard and the
// board in the order the tiles arrived there. It shuffles the deal and parks every tile again on a
// reset. Once the match it is attached to has dealt the game shown (Dealt), the hands and the boneyard
// are the match's own, read from it whenever they are asked for, and the rules' questions about the
// line are asked of it too. Without a match (a test's lists) it keeps the lists it is given. Held by
// the match controller; registers as ITileCollection.
class TileCollections : public ITileCollection {
public:
    using Tiles = std::vector<DominoTileWorld*>;

    // The deal takes 7 + 7 tiles and keeps the eighth apart, so a set needs at least this many.
    static constexpr int kMinimumTiles = 15;

    explicit TileCollections(Tiles allDominoWorldTiles = {});

    void SetupServiceProvider();
    // The match whose line the board shows and its pieces by number; both outlive this.
    void Attach(const Model::Match* match, const MatchTiles* tiles);
    // The attached match has dealt the game shown: its hands and boneyard are the ones shown until the
    // next Reset.
    void Dealt();

    int BoneyardCount() const override;
    int MovementsDoneCount() const override;
    bool HaveTileToMakePlay(Model::Owner owner) override;
    Tiles GetOpenTiles() const override;
    std::vector<Model::LaidTile> ShownLine() const override;
    Tiles& MovementsDone() override;
    Tiles& Boneyard() override;
    DominoTileWorld* FirstDominoInBoard() const override;
    Tiles& GetPlayerDeck(Model::Owner owner) override;

    Tiles& GetPlayerCollection(Model::Owner owner);
    // The hands and the boneyard of a shuffled deal, before the match is dealt them.
    struct Deal {
        Tiles player1;
        Tiles player2;
        Tiles boneyard;
    };
    // Shuffles the set, shows it dealt and returns the deal, for the match to be dealt the same.
    Deal InitCollections();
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
    // The hand shown for `owner`, as the list holds it now.
    Tiles& Hand(Model::Owner owner) { return owner == Model::Owner::Player1 ? _player1Deck : _player2Deck; }

    const Model::Match* _match = nullptr;
    const MatchTiles* _tiles = nullptr;
    // The match's hands and boneyard are shown (see Dealt); the lists below are then read from it.
    bool _showsMatch = false;
    Tiles _allDominoWorldTiles;
    Tiles _player2Deck;
    Tiles _player1Deck;
    Tiles _boneyard;
    Tiles _movementsDone;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
