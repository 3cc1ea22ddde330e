/*
 * Serves tile lists and playability answers straight from public fields, with no rule linking one
 * to another. A test therefore has to keep them consistent itself: adding to the moves done, for
 * example, changes neither the open tiles nor the shown line.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ITileCollection.h"
#include "support/doubles/CallJournal.h"

// Lists a test fills by hand; whether a player can play is a set answer, not worked out from them.
class RecordingTileCollection : public VornTemplates::Domino::Controller::ITileCollection {
public:
    using Owner = VornTemplates::Domino::Model::Owner;
    using Tiles = std::vector<VornTemplates::Domino::Controller::DominoTileWorld*>;

    int BoneyardCount() const override { return static_cast<int>(boneyard.size()); }
    int MovementsDoneCount() const override { return static_cast<int>(movementsDone.size()); }
    bool HaveTileToMakePlay(Owner owner) override {
        Note(journal, "TileCollection.HaveTileToMakePlay(" + std::to_string(static_cast<int>(owner)) + ")");
        // Any owner other than Player1 gets Player2's answer, as in GetPlayerDeck.
        return owner == Owner::Player1 ? player1CanPlay : player2CanPlay;
    }
    // Returned by value, so changing the result leaves the double alone, unlike the lists handed
    // out by reference below.
    Tiles GetOpenTiles() const override { return openTiles; }
    std::vector<VornTemplates::Domino::Model::LaidTile> ShownLine() const override { return shownLine; }
    Tiles& MovementsDone() override { return movementsDone; }
    Tiles& Boneyard() override { return boneyard; }
    VornTemplates::Domino::Controller::DominoTileWorld* FirstDominoInBoard() const override {
        // The earliest move in the list; the check matters because front() on an empty vector is
        // undefined.
        return movementsDone.empty() ? nullptr : movementsDone.front();
    }
    Tiles& GetPlayerDeck(Owner owner) override { return owner == Owner::Player1 ? player1Deck : player2Deck; }

    bool player1CanPlay = true;
    bool player2CanPlay = true;
    Tiles movementsDone;
    Tiles boneyard;
    Tiles openTiles;
    std::vector<VornTemplates::Domino::Model::LaidTile> shownLine;
    Tiles player1Deck;
    Tiles player2Deck;
    CallJournal* journal = nullptr;
};
