#pragma once

#include <string>
#include <vector>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/controller/tile/TileCollections.h"
#include "domino/controller/tile/TileMovementValidation.h"
#include "domino/model/DominoTileModel.h"
#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector3.h"
#include "support/BoardMatch.h"
#include "support/GameFixture.h"
#include "support/doubles/RecordingDominoController.h"

namespace Engine {
class Node;
}
namespace VornTemplates::Domino::Controller {
class TileWorldRootHandler;
}

// A table for board tests: the five tile roots under a registered TileWorldRootHandler, the match the
// board is laid on (every piece made here is one of its tiles) and the referee, a recording match
// controller on that match which the rule book asks (not registered as a service: register it when
// the code under test looks one up), a tile collection showing the match's line (not registered
// either; call collections.SetupServiceProvider()), and board pieces made to measure: L = 1, S = 0.5.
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

    // Puts a piece on the board at once (no slide, no turn, nothing reported) and appends it to the
    // shown line; the match is not told.
    void PutOnBoard(DominoTileWorld* tile, Engine::Vector3 localPosition, TileFacing facing);
    // The first tile of the game, played on the match and shown; a double becomes the spinner.
    void LayFirst(DominoTileWorld* tile);
    // Validates `tile` against `boardTile` and, when allowed, plays the join on the match and shows it
    // at once: facing, place and the shown line. Returns the validation either way.
    Validation Lay(DominoTileWorld* tile, DominoTileWorld* boardTile);
    // The board shown empty and the match's line cleared.
    void ClearBoard();

    Engine::Node* rootPlayer = nullptr;
    Engine::Node* rootAI = nullptr;
    Engine::Node* rootBoneyard = nullptr;
    Engine::Node* rootInit = nullptr;
    Engine::Node* board = nullptr;
    VornTemplates::Domino::Controller::TileWorldRootHandler* roots = nullptr;
    BoardMatch matchBoard;
    RecordingDominoController referee;
    VornTemplates::Domino::Controller::TileCollections collections;
};
