#pragma once

#include <string>
#include <vector>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileCollections.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/DominoTileModel.h"
#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector3.h"
#include "support/GameFixture.h"

namespace Engine {
class Node;
}
namespace VornTemplates::Domino::Controller {
class TileWorldRootHandler;
}

// A table for board tests: the five tile roots under a registered TileWorldRootHandler, a tile
// collection the rule book reads (not registered as a service; call collections.SetupServiceProvider()
// when the code under test looks it up), and board pieces made to measure: L = 1, S = 0.5.
class BoardFixture : public GameFixture {
protected:
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;
    using TileFacing = VornTemplates::Domino::Model::TileFacing;
    using TileModel = VornTemplates::Domino::Model::DominoTileModel;
    using Validation = VornTemplates::Domino::Controller::TileMovementValidation;
    using Tiles = std::vector<DominoTileWorld*>;

    static constexpr float kLong = 1.0f;
    static constexpr float kShort = 0.5f;

    void SetUp() override;

    // A tile record with the shipped pictures' names and the default animation times.
    static TileModel MakeModel(int up, int down, int index = 0);
    // The records of assets/tiles.json (the 28 tiles of a double six).
    static std::vector<TileModel> ShippedModels();

    // Board pieces, parked under the parking root, built the way the scene builds them.
    DominoTileWorld* MakeTile(int up, int down);
    DominoTileWorld* MakeTile(TileModel model);
    Tiles MakeTiles(const std::vector<TileModel>& models);
    Tiles MakeShippedSet();

    // Puts a tile on the board at once (no slide, no turn, nothing reported) and appends it to the
    // board list. The first tile of the game is laid with LayFirst; a double becomes the spinner.
    void PutOnBoard(DominoTileWorld* tile, Engine::Vector3 localPosition, TileFacing facing);
    void LayFirst(DominoTileWorld* tile);
    // Validates `tile` against `boardTile` and, when allowed, applies the join at once: facing, place,
    // both used sides, open value and the board list. Returns the validation either way.
    Validation Lay(DominoTileWorld* tile, DominoTileWorld* boardTile);

    Engine::Node* rootPlayer = nullptr;
    Engine::Node* rootAI = nullptr;
    Engine::Node* rootBoneyard = nullptr;
    Engine::Node* rootInit = nullptr;
    Engine::Node* board = nullptr;
    VornTemplates::Domino::Controller::TileWorldRootHandler* roots = nullptr;
    VornTemplates::Domino::Controller::TileCollections collections;
};
