/*
 * Builds the table that board tests play on and keeps its two sides in step: the match, which
 * decides what is legal, and the pieces, which show it. A piece is made under the parking root and
 * added to the match at once. Laying asks the rule book, plays the join on the match and only then
 * moves the piece and adds it to the shown line. Putting a piece down directly skips the match, so
 * the two sides then differ.
 */
#include "support/BoardFixture.h"

#include <filesystem>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/TileWorldRootHandler.h"
#include "domino/controller/tile/TileMove.h"
#include "domino/view/art/GameArt.h"
#include "engine/core/Node.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {
namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;

std::string ShippedTilesPath() {
    // tests/support/BoardFixture.cpp -> assets/tiles.json
    const std::filesystem::path here(__FILE__);
    // The three parent steps drop the file name, then support, then tests, so moving this file to
    // another depth would break the path.
    return (here.parent_path().parent_path().parent_path() / "assets" / "tiles.json").string();
}
}  // namespace

void BoardFixture::SetUp() {
    GameFixture::SetUp();
    // Pictures at the smallest size: same world size, a fraction of the drawing time.
    VornTemplates::Domino::View::GameArt::Register(1);
    // The roots sit well away from the board, as in the game, so a reparenting shows in positions.
    Engine::Node* table = Engine::Node::Create("TileRoots");
    rootPlayer = Engine::Node::Create("RootPlayer", table);
    rootAI = Engine::Node::Create("RootIA", table);
    rootBoneyard = Engine::Node::Create("RootBoneyard", table);
    rootInit = Engine::Node::Create("RootInitMatch", table);
    board = Engine::Node::Create("Board", table);
    rootPlayer->LocalPosition({0.0f, -40.0f, 0.0f});
    rootAI->LocalPosition({0.0f, 40.0f, 0.0f});
    rootBoneyard->LocalPosition({40.0f, 0.0f, 0.0f});
    rootInit->LocalPosition({-40.0f, 0.0f, 0.0f});
    roots = table->AddComponent<Controller::TileWorldRootHandler>(rootPlayer, rootAI, rootBoneyard, rootInit,
                                                                  board);
    // The referee needs its match before the rule book is given the referee to ask.
    referee.board = &matchBoard;
    Controller::MovementValidatorController::Init(false, &referee);
    // The collection is attached once, though the match is rebuilt for each new piece: the rebuilt
    // match is assigned into the same object, so what was attached here stays current.
    collections.Attach(&matchBoard.Model(), &matchBoard.Numbers());
}

BoardFixture::TileModel BoardFixture::MakeModel(int up, int down, int index) {
    TileModel model;
    model.Index = index;
    model.UpValue = up;
    model.DownValue = down;
    model.Visual = VornTemplates::Domino::View::GameArt::TileFaceName(up, down);
    model.VisualBack = "tile_back";
    return model;
}

std::vector<BoardFixture::TileModel> BoardFixture::ShippedModels() {
    auto loaded = Controller::ContentLoader::LoadTiles(ShippedTilesPath());
    EXPECT_TRUE(loaded.Ok()) << loaded.Error();
    // A failed load is reported above and gives an empty list, so the calling test goes on without
    // tiles.
    return loaded.Ok() ? loaded.Value() : std::vector<TileModel>{};
}

BoardFixture::DominoTileWorld* BoardFixture::MakeTile(int up, int down) {
    return MakeTile(MakeModel(up, down));
}

BoardFixture::DominoTileWorld* BoardFixture::MakeTile(TileModel model) {
    // The name is built from the model's values before the model is moved into the tile below.
    Engine::Node* node = Engine::Node::Create(
        "Tile_" + std::to_string(model.UpValue) + "_" + std::to_string(model.DownValue), rootInit);
    node->AddComponent<Engine::SpriteRenderer>();
    node->AddComponent<Engine::BoxCollider2D>()->Size({kShort, kLong});
    Engine::Node* shadow = Engine::Node::Create("Shadow", node);
    shadow->AddComponent<Engine::SpriteRenderer>();
    DominoTileWorld* tile = node->AddComponent<DominoTileWorld>(std::move(model));
    // The piece must be in the match before it can be laid, since the match knows pieces only by
    // their numbers.
    matchBoard.Add(tile);
    return tile;
}

BoardFixture::Tiles BoardFixture::MakeTiles(const std::vector<TileModel>& models) {
    Tiles tiles;
    for (const TileModel& model : models) {
        tiles.push_back(MakeTile(model));
    }
    return tiles;
}

BoardFixture::Tiles BoardFixture::MakeShippedSet() {
    return MakeTiles(ShippedModels());
}

void BoardFixture::PutOnBoard(DominoTileWorld* tile, Engine::Vector3 localPosition, TileFacing facing) {
    // The new parent comes before the position, because the position is local to the board and not
    // to the parking root.
    roots->SetRoot(Model::TilePlace::Board, tile);
    tile->Model.Place = Model::TilePlace::Board;
    tile->GetNode()->LocalPosition(localPosition);
    tile->SetRotation(facing);
    // Already turned, so the turning check finds nothing to do.
    const Engine::Vector3* angles = tile->RotationHandler.TargetAngles(facing);
    // A facing with no target angles is shown unturned.
    tile->GetNode()->LocalEulerAngles(angles != nullptr ? *angles : Engine::Vector3{});
    collections.MovementsDone().push_back(tile);
}

void BoardFixture::LayFirst(DominoTileWorld* tile) {
    // The opening is stored on the tile first and then played from there, so the piece and the
    // match work from the same join.
    tile->MovementValidation = Controller::TileMove::Opening(tile);
    EXPECT_TRUE(matchBoard.Play(*tile->MovementValidation)) << "the board was empty";
    PutOnBoard(tile, {}, TileFacing::Up);
}

BoardFixture::Validation BoardFixture::Lay(DominoTileWorld* tile, DominoTileWorld* boardTile) {
    const Validation validation =
        Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile);
    // A refused join returns before anything changes: the match, the piece and the shown line stay
    // as they were.
    if (!validation.IsValidated) {
        return validation;
    }
    // The match is played before the piece is shown. A refusal here fails the test without
    // stopping it, so the piece is still put on the board.
    EXPECT_TRUE(matchBoard.Play(validation)) << "the match refused what it allowed";
    tile->MovementValidation = validation;
    PutOnBoard(tile, validation.Position, validation.Direction);
    return validation;
}

// Both lines have to be emptied together. The pieces are neither destroyed nor moved back to the
// parking root here.
void BoardFixture::ClearBoard() {
    collections.MovementsDone().clear();
    matchBoard.Clear();
}
