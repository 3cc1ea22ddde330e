/*
 * Builds a late domino position for measurements to run on, with no player involved. The
 * constructor makes the runtime, the roots and the numbered pieces, and LayBoard() then plays
 * random accepted moves until Ready() holds or nothing fits. A move goes to the match by number
 * and to the scene and the collections as a piece, so these records must stay in step. The rule
 * book is given the Referee, which leads it back to the same match. AddCameraAndInterface() is an
 * optional step after construction, and StepFrame() moves time by hand.
 */
#include "BenchTable.h"

#include <cstdio>
#include <string>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/TileWorldRootHandler.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/art/GameArt.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameResources.h"

namespace {
namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;

// What the rule book asks of a match controller: the match and its pieces by number. Nothing is played
// through it.
class Referee final : public Controller::IDominoController {
public:
    // Keeps references only, so the match and the numbers must outlive the Referee. A new value
    // assigned to either shows through here at once.
    Referee(const Model::Match& match, const Controller::MatchTiles& numbers)
        : _match(match), _numbers(numbers) {}

    // LayBoard() plays every piece as Player1, so the answer is a constant and does not follow the
    // match.
    Model::Owner CurrentTurn() const override { return Model::Owner::Player1; }
    Engine::Component* Behaviour() const override { return nullptr; }
    // Refuses every move. LayBoard() plays on the match itself, and the calls below that would
    // change a game have empty bodies.
    bool ApplyMove(const Controller::TileMovementValidation& /*join*/, Model::Owner /*owner*/) override {
        return false;
    }
    void AddMovement(Controller::DominoTileWorld* /*boardToken*/, Controller::DominoTileWorld* /*move*/,
                     Model::Owner /*owner*/) override {}
    void AddTileFromBoneyard(Model::Owner /*owner*/, Controller::DominoTileWorld* /*token*/) override {}
    void ResetGame() override {}
    void EndBlockedGame() override {}
    void DealAfterGameEnd() override {}
    void Pass(Model::Owner /*owner*/) override {}
    const Model::Rules& GameRules() const override { return _match.GameRules(); }
    void RemoveTile(Model::Owner /*owner*/, Controller::DominoTileWorld* /*tileWorld*/) override {}
    void OnGameTimeEnd() override {}
    void StopDominoEarly() override {}
    const Model::Match* CurrentMatch() const override { return &_match; }
    Controller::DominoTileWorld* PieceOf(std::int32_t tile) const override { return _numbers.PieceOf(tile); }
    std::int32_t NumberOf(const Controller::DominoTileWorld* piece) const override {
        return _numbers.NumberOf(piece);
    }

private:
    const Model::Match& _match;
    const Controller::MatchTiles& _numbers;
};
}  // namespace

BenchTable::BenchTable(std::uint64_t seed) {
    runtime = std::make_unique<Engine::Runtime>(clock);
    Engine::Random::Seed(seed);
    Scenes::GameResources::Register(VornTemplates::Domino::View::GameArt::kDefaultScreenHeight);

    Engine::Node* table = Engine::Node::Create("TileRoots");
    Engine::Node* rootPlayer = Engine::Node::Create("RootPlayer", table);
    Engine::Node* rootAI = Engine::Node::Create("RootIA", table);
    Engine::Node* rootBoneyard = Engine::Node::Create("RootBoneyard", table);
    _rootInit = Engine::Node::Create("RootInitMatch", table);
    Engine::Node* board = Engine::Node::Create("Board", table);
    rootPlayer->LocalPosition({0.0f, -4.0f, 0.0f});
    rootAI->LocalPosition({0.0f, 4.0f, 0.0f});
    _roots = table->AddComponent<Controller::TileWorldRootHandler>(rootPlayer, rootAI, rootBoneyard,
                                                                   _rootInit, board);
    // Made while the match is still empty and no piece is numbered. The Referee and the
    // collections point at the members, so filling those in later needs no second Init() or
    // Attach().
    _referee = std::make_unique<Referee>(match, numbers);
    Controller::MovementValidatorController::Init(false, _referee.get());
    collections.Attach(&match, &numbers);

    const auto models =
        Controller::ContentLoader::LoadTiles(std::string(DOMINO_BENCH_ASSET_DIR) + "/tiles.json");
    // Without tiles the constructor stops here with an empty board. Ready() then stays false,
    // which is how the caller learns of the failure.
    if (!models.Ok()) {
        std::fprintf(stderr, "bench: %s\n", models.Error().c_str());
        return;
    }
    for (const Model::DominoTileModel& model : models.Value()) {
        Engine::Node* node = Engine::Node::Create(
            "Tile_" + std::to_string(model.UpValue) + "_" + std::to_string(model.DownValue), _rootInit);
        node->AddComponent<Engine::SpriteRenderer>();
        node->AddComponent<Engine::BoxCollider2D>()->Size({0.5f, 1.0f});
        Engine::Node::Create("Shadow", node)->AddComponent<Engine::SpriteRenderer>();
        auto* tile = node->AddComponent<DominoTileWorld>(model);
        tile->SetValueSprite();
        // The loading order matters twice: the pieces are numbered from this list, and LayBoard()
        // opens with its last entry.
        _all.push_back(tile);
    }
    numbers.Number(_all);
    // The tile set comes from the numbering, so Number() has to run first. The match is assigned
    // in place because its address has already been handed out.
    match = Model::Match(numbers.TileSet());
    LayBoard();
}

BenchTable::~BenchTable() {
    // Members are destroyed in reverse order of declaration, which would end the runtime after the
    // referee, the numbers, the match and the collections. Resetting it here lets its nodes go
    // while those still exist.
    runtime.reset();
}

bool BenchTable::LayBoard() {
    using Validation = Controller::TileMovementValidation;
    Tiles rest = _all;
    // The game opens with the double six: the spinner, open on all four sides.
    DominoTileWorld* first = rest.back();
    rest.pop_back();
    auto put = [this](DominoTileWorld* tile, Engine::Vector3 position, Model::TileFacing facing) {
        // The position and angles below are relative to the parent, so the piece moves under the
        // board's root before they are set.
        _roots->SetRoot(Model::TilePlace::Board, tile);
        tile->Model.Place = Model::TilePlace::Board;
        tile->GetNode()->LocalPosition(position);
        tile->SetRotation(facing);
        // A facing without target angles gives null, and the piece then lies unrotated.
        const Engine::Vector3* angles = tile->RotationHandler.TargetAngles(facing);
        tile->GetNode()->LocalEulerAngles(angles != nullptr ? *angles : Engine::Vector3{});
        // Ready() counts these entries, so each put() brings the loop below one piece nearer to
        // its end.
        collections.MovementsDone().push_back(tile);
    };
    // There is no board tile to validate the opening piece against, so its join is written by hand
    // and names the piece itself on both sides.
    first->MovementValidation = Validation(true, Model::TileFacing::Up, Model::DirTileUsed::none,
                                           Model::DirTileUsed::none, {}, first, first);
    Resume();
    match.Play(Model::Owner::Player1, numbers.NumberOf(first), 0);
    put(first, {}, Model::TileFacing::Up);

    // Each move lays a tile that the rule book accepts against an open tile, picked at random among the
    // possible ones, as a game would go.
    while (!Ready()) {
        // Pairs of an index into rest and the open tile it fits. A piece that fits two open tiles
        // is listed twice and is twice as likely to be picked.
        std::vector<std::pair<std::size_t, DominoTileWorld*>> moves;
        const Tiles open = collections.GetOpenTiles();
        for (std::size_t i = 0; i < rest.size(); ++i) {
            for (DominoTileWorld* boardTile : open) {
                if (Controller::MovementValidatorController::GetValidatedPosition(rest[i], boardTile)
                        .IsValidated) {
                    moves.emplace_back(i, boardTile);
                }
            }
        }
        // A stuck game ends short of 21 pieces. The method then returns false, and the hand keeps
        // more than 7.
        if (moves.empty()) {
            break;
        }
        const auto [index, boardTile] =
            moves[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(moves.size())))];
        DominoTileWorld* tile = rest[index];
        // The list holds only the pairs, so the chosen join is worked out again, while the piece
        // is still off the board.
        const Validation validation =
            Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile);
        // Hands the turn and all unplayed pieces back to Player1, so that one side can make move
        // after move.
        Resume();
        match.Play(Model::Owner::Player1, numbers.NumberOf(tile),
                   match.BoardPositionOf(numbers.NumberOf(boardTile)));
        tile->MovementValidation = validation;
        put(tile, validation.Position, validation.Direction);
        // The index is still right because rest has not changed since the moves were listed.
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    }
    hand = rest;
    for (DominoTileWorld* tile : hand) {
        _roots->SetRoot(Model::Owner::Player1, tile);
    }
    return Ready();
}

void BenchTable::Resume() {
    // A copy, since the same match is about to be set up again from it. Before the last move the
    // line has 20 pieces and the hand gets the other 8.
    const std::vector<Model::LaidTile> line = match.Board();
    // Tile numbers, unlike the member of the same name, which holds the pieces themselves.
    std::vector<std::int32_t> hand;
    for (std::int32_t tile = 0; tile < static_cast<std::int32_t>(_all.size()); ++tile) {
        if (match.BoardPositionOf(tile) < 0) {
            hand.push_back(tile);
        }
    }
    match.ResumeGame(line, hand, {}, {}, Model::Owner::Player1, 0, 0);
}

// Uses the pieces loaded by the constructor. Each call adds another camera and canvas and three
// more entries in texts.
void BenchTable::AddCameraAndInterface() {
    Engine::Node* cameraNode = Engine::Node::Create("Main Camera");
    cameraNode->Position({0.0f, 0.0f, -10.0f});
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->OrthographicSize(5.0f);
    camera->BackgroundSprite(Engine::Sprites::Get("table"));

    Engine::Node* canvas = Engine::Node::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Node* grid = Engine::Node::Create("Tiles", canvas);
    grid->AddComponent<Engine::RectTransform>()->SizeDelta({1000.0f, 600.0f});
    // A width of 1000 has room for 14 cells of 70 side by side.
    grid->AddComponent<Engine::GridLayoutGroup>()->CellSize({70.0f, 140.0f});
    for (DominoTileWorld* tile : _all) {
        Engine::Node::Create("Tile", grid)
            ->AddComponent<Engine::Image>(
                VornTemplates::Domino::View::GameArt::TileFace(tile->Model.UpValue, tile->Model.DownValue));
    }
    auto label = [&](const char* name, const char* text, Engine::Vector2 position) {
        Engine::Node* node = Engine::Node::Create(name, canvas);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SizeDelta({400.0f, 100.0f});
        rect->AnchoredPosition(position);
        auto* shown = node->AddComponent<Engine::Text>(text);
        shown->FontSize(60.0f);
        texts.push_back(shown);
        return shown;
    };
    label("Score You", "<b>You</b> 35", {-300.0f, 850.0f});
    label("Score Rival", "<b>Rival</b> 40", {300.0f, 850.0f});
    timerText = label("Timer", "4:59", {0.0f, 700.0f});
    Engine::Node* bar = Engine::Node::Create("Timer Bar", canvas);
    bar->AddComponent<Engine::RectTransform>()->SizeDelta({800.0f, 30.0f});
    timerBar = bar->AddComponent<Engine::Image>(Engine::Sprites::Get("white"));
}

// The clock moves before the frame runs, so the frame sees the new time. Sixty calls with the
// default step make one second of game time without any waiting.
void BenchTable::StepFrame(double seconds) {
    clock.Advance(seconds);
    runtime->RunFrame();
}
