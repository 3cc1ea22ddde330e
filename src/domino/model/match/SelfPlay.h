#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "domino/model/match/Difficulty.h"
#include "domino/model/match/ExpertSearch.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/Owner.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/SeededRandom.h"
#include "domino/model/match/SeenMove.h"

namespace VornTemplates::Domino::Model {

struct SelfPlaySettings {
    int matches = 1;
    std::uint64_t seed = 1;
    Difficulty player1 = Difficulty::Normal;
    Difficulty player2 = Difficulty::Normal;
    Rules rules;
    // The target; nothing plays to the rules' own.
    std::optional<std::int32_t> pointsEndMatch;
    // A match that has not been won after this many games counts for nobody.
    int maxGamesPerMatch = 1000;
    // Games the Expert plays out for each move: a fixed count, so that a seed replays the same matches.
    int expertPlayouts = ExpertSearch::kDefaultPlayouts;
};

struct SelfPlayTotals {
    int matches = 0;
    int player1Wins = 0;
    int player2Wins = 0;
    std::int64_t player1Points = 0;  // final scores added up
    std::int64_t player2Points = 0;
    std::int64_t games = 0;
    std::int64_t moves = 0;
};

// Whole matches between two computer players on the match model alone: no scene, no animation, no
// clock. Player1 opens every game, as the human does at the table. Each player draws at random while
// nothing fits and the rules allow it; a player with nothing to lay and nothing to draw passes where the
// rules say so and otherwise ends the game, as the computer does in play. The same seed plays the same
// matches.
class SelfPlay {
public:
    SelfPlay(std::vector<Pips> tileSet, SelfPlaySettings settings);

    SelfPlayTotals Run();
    // One match to its end; returns the winner, or nothing when the game limit ran out.
    std::optional<Owner> PlayMatch();

    const Match& CurrentMatch() const { return _match; }
    // Called after every turn with the match and the events of that turn, before they are cleared.
    void AfterEveryTurn(std::function<void(const Match&)> watch) { _afterTurn = std::move(watch); }

private:
    void DealGame();
    // One turn of the player to move: lay a tile, draw one, or end the game.
    void PlayTurn();
    // The mover's hand and the open tiles; with `withUnseen`, also the tiles it has not seen (and
    // which it has), which only the levels that think about the other hand read.
    void BuildView(Owner mover, bool withUnseen);
    static bool ReadsUnseen(Difficulty level);

    SelfPlaySettings _settings;
    SeededRandom _random;
    Match _match;
    std::vector<std::int32_t> _order;
    // The mover's view of the table, rebuilt every turn into the same storage.
    std::vector<Pips> _hand;
    std::vector<LaidTile> _open;
    std::vector<std::int32_t> _openPositions;
    std::vector<Pips> _unseen;
    std::vector<bool> _seen;
    std::vector<Pips> _passedOver;
    std::vector<SeenMove> _opponentMoves;
    std::function<void(const Match&)> _afterTurn;
};

}  // namespace VornTemplates::Domino::Model
