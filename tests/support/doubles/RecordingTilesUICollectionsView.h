/*
 * Splits into two halves that do not affect each other: answers, which a test sets and lookups
 * return, and records, which the calls fill. Handing over boneyard tiles, for example, does not
 * change which tile GetRandomBoneyardTile gives. The journal, if set, orders most of the changes
 * against calls on other doubles.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ITilesUICollectionsView.h"
#include "support/doubles/CallJournal.h"

// The on-screen hands and boneyard as the controllers see them: it keeps the lists it was handed and
// counts the other calls. Lookups answer with the values a test sets.
class RecordingTilesUICollectionsView : public VornTemplates::Domino::View::ITilesUICollectionsView {
public:
    using Owner = VornTemplates::Domino::Model::Owner;
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;
    using Tiles = std::vector<DominoTileWorld*>;

    Engine::Node* RootPlayer() const override { return rootPlayer; }
    std::vector<Engine::Node*> TilesUIPlayer2() const override { return tilesUIPlayer2; }
    std::vector<Engine::Node*> TilesUIPlayer1() const override { return tilesUIPlayer1; }
    // The tile asked about is ignored: every lookup gives the same node, null until a test sets
    // one.
    Engine::Node* GetPlayerUITile(DominoTileWorld*) override { return playerUITile; }
    void RevealBoneyardTiles(bool value) override {
        revealed.push_back(value);
        Note(journal,
             std::string("TilesUICollectionsView.RevealBoneyardTiles(") + (value ? "true" : "false") + ")");
    }
    // Nothing is random or used up: repeated calls return the same tile until the test changes it.
    DominoTileWorld* GetRandomBoneyardTile() override { return randomBoneyardTile; }
    void ResetTiles() override {
        // Only counts; the recorded lists stay as they were, so a test can still read them after a
        // reset.
        ++resets;
        Note(journal, "TilesUICollectionsView.ResetTiles");
    }
    void Remove(DominoTileWorld* tileWorld, Owner owner) override {
        // The owner is not stored beside the tile; it appears just in the journal, as its enum
        // number.
        removed.push_back(tileWorld);
        Note(journal, "TilesUICollectionsView.Remove(" + std::to_string(static_cast<int>(owner)) + ")");
    }
    void AddTileFromBoneyard(DominoTileWorld* tile, Owner owner) override {
        addedFromBoneyard.push_back(tile);
        Note(journal,
             "TilesUICollectionsView.AddTileFromBoneyard(" + std::to_string(static_cast<int>(owner)) + ")");
    }
    void SetUITiles(const Tiles& tiles, Owner owner) override {
        (owner == Owner::Player1 ? player1Tiles : player2Tiles) = tiles;
        // One counter serves both players, so dealing two hands adds two.
        ++setUITilesCalls;
        Note(journal, "TilesUICollectionsView.SetUITiles(" + std::to_string(static_cast<int>(owner)) + ")");
    }
    void SetBoneyardTiles(const Tiles& tiles) override {
        // Replaces the earlier list, so just the latest hand-over can be read, while the counter
        // shows how many there were.
        boneyardTiles = tiles;
        ++setBoneyardTilesCalls;
        Note(journal, "TilesUICollectionsView.SetBoneyardTiles");
    }
    // Keeps the latest node only, and writes no journal entry.
    void SetTileDrag(Engine::Node* token) override { dragged = token; }

    // Answers.
    Engine::Node* rootPlayer = nullptr;
    std::vector<Engine::Node*> tilesUIPlayer1;
    std::vector<Engine::Node*> tilesUIPlayer2;
    Engine::Node* playerUITile = nullptr;
    DominoTileWorld* randomBoneyardTile = nullptr;

    // What it was told.
    Tiles player1Tiles;
    Tiles player2Tiles;
    Tiles boneyardTiles;
    Tiles removed;
    Tiles addedFromBoneyard;
    std::vector<bool> revealed;
    Engine::Node* dragged = nullptr;
    int setUITilesCalls = 0;
    int setBoneyardTilesCalls = 0;
    int resets = 0;
    CallJournal* journal = nullptr;
};
