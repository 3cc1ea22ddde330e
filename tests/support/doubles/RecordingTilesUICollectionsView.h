#pragma once

#include <vector>

#include "domino/controller/interfaces/ITilesUICollectionsView.h"
#include "support/doubles/CallJournal.h"

// Hands whose on-screen tiles a test sets by hand; the calls that change them are only counted.
class RecordingTilesUICollectionsView : public VornTemplates::Domino::View::ITilesUICollectionsView {
public:
    using Owner = VornTemplates::Domino::Model::Owner;
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;

    Engine::Node* RootPlayer() const override { return rootPlayer; }
    std::vector<Engine::Node*> TilesUIPlayer2() const override { return tilesUIPlayer2; }
    std::vector<Engine::Node*> TilesUIPlayer1() const override { return tilesUIPlayer1; }
    Engine::Node* GetPlayerUITile(DominoTileWorld*) override { return nullptr; }
    void RevealBoneyardTiles(bool value) override { boneyardRevealed = value; }
    DominoTileWorld* GetRandomBoneyardTile() override { return randomBoneyardTile; }
    void ResetTiles() override {
        ++resets;
        Note(journal, "TilesUI.ResetTiles");
    }
    void Remove(DominoTileWorld* tileWorld, Owner) override {
        removed.push_back(tileWorld);
        Note(journal, "TilesUI.Remove");
    }
    void AddTileFromBoneyard(DominoTileWorld* tile, Owner) override {
        addedFromBoneyard.push_back(tile);
        Note(journal, "TilesUI.AddTileFromBoneyard");
    }
    void SetUITiles(const std::vector<DominoTileWorld*>&, Owner) override { ++handsSet; }
    void SetBoneyardTiles(const std::vector<DominoTileWorld*>&) override { ++boneyardsSet; }
    void SetTileDrag(Engine::Node* token) override {
        dragged.push_back(token);
        Note(journal, "TilesUI.SetTileDrag");
    }

    Engine::Node* rootPlayer = nullptr;
    std::vector<Engine::Node*> tilesUIPlayer1;
    std::vector<Engine::Node*> tilesUIPlayer2;
    DominoTileWorld* randomBoneyardTile = nullptr;
    bool boneyardRevealed = false;
    int resets = 0;
    int handsSet = 0;
    int boneyardsSet = 0;
    std::vector<DominoTileWorld*> removed;
    std::vector<DominoTileWorld*> addedFromBoneyard;
    std::vector<Engine::Node*> dragged;
    CallJournal* journal = nullptr;
};
