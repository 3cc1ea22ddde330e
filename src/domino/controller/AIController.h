#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "domino/controller/interfaces/IAIController.h"
#include "domino/model/Registration.h"
#include "domino/model/match/Difficulty.h"
#include "domino/model/match/ExpertSearch.h"
#include "domino/model/match/SeenTable.h"
#include "domino/model/match/TableView.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::Controller {

class DominoTileWorld;
class ITileCollection;
class TileMovementValidation;

// Plays for the computer. It thinks for a random moment, lets the match model's computer player choose
// (at Normal: a tile whose pips make the open total a multiple of 5, otherwise the first tile that fits
// anywhere), and draws one tile at a time while nothing fits. With nothing to lay and nothing to draw it ends
// the game. Its move is reported at once, while the tile is still on its way to the board.
class AIController final : public Engine::Component, public IAIController {
public:
    static constexpr float kMinThinkSeconds = 1.3f;
    static constexpr float kMaxThinkSeconds = 3.0f;

    void Awake() override;

    void StartMoveLogic() override;

    Engine::Routine WaitForMove(float time);

    static bool CountdownHeld();
    void MakeMove();
    bool TrySetPiece(const std::vector<DominoTileWorld*>& openTokensOnBoard, DominoTileWorld* tokenAICheck);
    bool TrySetAnyPossibleMove(const std::vector<DominoTileWorld*>& openTokensOnBoard);
    void SetPiece(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract);
    void SetUses(const TileMovementValidation& movementValidation, DominoTileWorld* tokenInteract);

    // How well it plays; empty plays at the level the player chose (Normal, the opponent the game
    // always had, until one is chosen).
    std::optional<Model::Difficulty> Level;

    // The Expert thinks during its pause, a slice in every frame, until it has searched this long or
    // played this many games out (whichever comes first), and longer than the pause if it must.
    float expertThinkSeconds = 0.2f;
    int expertPlayouts = Model::ExpertSearch::kDefaultPlayouts;
    static constexpr double kThinkSliceSeconds = 0.004;

    // The pause of an Expert move: thinks in slices, then moves.
    Engine::Routine ThinkAhead(float time);
    // What the Expert thought about its current move: games played out and search time spent; nothing
    // while it is not thinking.
    std::int64_t ExpertPlayoutsSoFar() const;
    double ExpertSecondsSoFar() const { return _thoughtSeconds; }

    // What the Expert's thinking has cost in this run, over every computer player, for the benchmark
    // script: the frames that thought, their slices' time in all, and the longest slice.
    struct ThinkingTally {
        std::int64_t frames = 0;
        double seconds = 0.0;
        double longestSlice = 0.0;
    };
    static const ThinkingTally& Thinking();

private:
    // The match as it stood when a thought began: the thought is played only on that position.
    struct Position {
        int games = 0;
        int moves = 0;
        std::size_t player1Hand = 0;
        std::size_t player2Hand = 0;
        std::size_t boneyard = 0;
        bool operator==(const Position&) const = default;
    };
    static Position PositionOf(const Model::Match& match);
    Model::Difficulty PlaysAt() const;
    void BeginThinking();
    bool StillThinking() const;
    void ThinkFor(double seconds);
    // Lays the Expert's choice; false when it has none for this position (the usual move follows).
    bool PlayThought();

    // The table as the computer saw it when the thought began; the search's view points into it.
    Model::SeenTable _seen;
    std::unique_ptr<Model::ExpertSearch> _search;
    Position _thoughtFor;
    double _thoughtSeconds = 0.0;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
