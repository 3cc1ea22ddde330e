#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/tile/MatchTiles.h"
#include "domino/controller/tile/TileCollections.h"
#include "domino/model/match/Match.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

namespace Engine {
class Node;
class Text;
class Image;
}  // namespace Engine
namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
class TileWorldRootHandler;
}  // namespace VornTemplates::Domino::Controller

// A table of the game set up for measuring, without the test framework: a headless runtime on a manual
// clock, the five tile roots, the 28 board pieces of the shipped set, and a late game played on a match:
// 21 tiles on the board and the other 7 in the hand.
class BenchTable {
public:
    using DominoTileWorld = VornTemplates::Domino::Controller::DominoTileWorld;
    using Tiles = std::vector<DominoTileWorld*>;
    static constexpr int kBoardTiles = 21;

    explicit BenchTable(std::uint64_t seed = 1);
    ~BenchTable();
    BenchTable(const BenchTable&) = delete;
    BenchTable& operator=(const BenchTable&) = delete;

    // Whether the board could be filled to 21 tiles.
    bool Ready() const { return collections.MovementsDoneCount() == kBoardTiles; }

    // A camera and an interface like the match screen's: a canvas with a picture per tile, the scores,
    // the timer and its bar.
    void AddCameraAndInterface();
    void StepFrame(double seconds = 1.0 / 60.0);

    Engine::ManualClock clock;
    std::unique_ptr<Engine::Runtime> runtime;
    VornTemplates::Domino::Controller::TileCollections collections;
    Tiles hand;
    Engine::Text* timerText = nullptr;
    Engine::Image* timerBar = nullptr;
    std::vector<Engine::Text*> texts;

    VornTemplates::Domino::Model::Match match{{}};
    VornTemplates::Domino::Controller::MatchTiles numbers;

private:
    bool LayBoard();
    // Player1 holds every piece not on the line, and it is Player1's turn.
    void Resume();

    std::unique_ptr<VornTemplates::Domino::Controller::IDominoController> _referee;
    VornTemplates::Domino::Controller::TileWorldRootHandler* _roots = nullptr;
    Engine::Node* _rootInit = nullptr;
    Tiles _all;
};
