#pragma once

#include <cstdint>
#include <vector>

#include "domino/model/match/IRandomSource.h"
#include "domino/model/match/Join.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/SeededRandom.h"
#include "domino/model/match/SeenMove.h"
#include "domino/model/match/TableView.h"

namespace VornTemplates::Domino::Model {

// The Expert's look ahead for one move. A round deals the tiles it has not seen once more, into a hand
// of the other player's size that carries none of the numbers the other player is known to miss (and
// seldom a tile it passed over for fewer points) and a boneyard of the rest, then plays the game out from
// every move it could make, both sides playing quickly: the most points now less the best answer the other
// hand of that deal has, then the move that keeps most of the mover's tiles playable, then the heaviest tile.
// A game that ends the match counts 1 for a win and 0 for a loss; any other counts the chance of winning from
// the scores it leaves. The move with the best average wins.
//
// It sees only the table view, so it cannot know where a hidden tile really is. Its rounds come from its
// own seeded generator: the same view and seed make the same rounds, however they are spread over
// frames.
class ExpertSearch {
public:
    // Games played out per move in self-play, and the window's budget in games (it also stops at a time
    // budget, whichever comes first).
    static constexpr int kDefaultPlayouts = 2000;

    ExpertSearch(const TableView& table, std::uint64_t seed);

    // One more deal of the hidden tiles, played out from every candidate move still in the running;
    // nothing once the move is settled. Every few rounds a candidate whose games are clearly worse than
    // the best one's leaves the running, so the games go where the choice is still open.
    void RunRound();
    // One candidate or none: nothing to think about.
    bool Forced() const { return _candidates.size() < 2; }
    // Forced, or only one candidate left in the running.
    bool Settled() const { return _running < 2; }
    // Games played out so far, over all candidates.
    std::int64_t Playouts() const { return _playouts; }
    int Rounds() const { return _rounds; }
    const std::vector<ComputerChoice>& Candidates() const { return _candidates; }
    // The average result of each candidate's games so far, from 0 (a lost match) to 1 (a won one).
    double AverageOf(std::size_t candidate) const;
    bool InTheRunning(std::size_t candidate) const { return _inTheRunning[candidate]; }
    // The candidate in the running with the best average; the first candidate (the Hard player's
    // choice) until a round has run; nothing to lay when there is no candidate.
    ComputerChoice Best() const;
    // The other hand as the last round dealt it.
    std::vector<Pips> LastOtherHand() const;

    // A whole search of about `playouts` games, seeded from `random`.
    static ComputerChoice Choose(const TableView& table, IRandomSource& random,
                                 int playouts = kDefaultPlayouts);
    // A seed for a search, taken from the caller's generator.
    static std::uint64_t SeedFrom(IRandomSource& random);
    // The chance of winning a match from these scores when a game has just ended without a winner: a
    // smooth guess from what each side still needs, about 20 points a game with a spread of 25.
    static double MatchOdds(std::int32_t ownScore, std::int32_t opponentScore, std::int32_t target);

private:
    void DealHidden();
    void DealOnce();
    // Whether the Hard player, holding the other hand of this deal (and the tiles laid since), would have
    // made the other side's move `index` of those since its last draw.
    bool AgreesWith(std::size_t index);
    double WeightOf(std::int32_t tile) const;
    void DropTheClearlyWorse();
    double PlayOut(Match& game, SeededRandom& random);
    // The quick players' move for whoever is to move: lays the best tile, or draws, or ends the game.
    void QuickTurn(Match& game, SeededRandom& random);
    // The points the open tiles of this turn would make with `pips` joined to one of them.
    std::int32_t PointsAfter(Pips pips, std::size_t openIndex, const Join& join);
    std::int32_t PlayableAfter(const std::vector<std::int32_t>& hand, std::int32_t laid,
                               const Match& game) const;
    std::int32_t BestReply(const std::vector<std::int32_t>& otherHand, const Match& game);
    double ResultOf(const Match& game) const;

    std::vector<ComputerChoice> _candidates;
    // Each candidate's results added up, their squares, and its games.
    std::vector<double> _totals;
    std::vector<double> _squares;
    std::vector<int> _games;
    std::vector<bool> _inTheRunning;
    int _running = 0;
    std::int64_t _playouts = 0;
    int _rounds = 0;
    SeededRandom _random;

    // The position in the search's own numbering: the hand first, then the open tiles, then the unseen.
    std::vector<LaidTile> _board;
    std::vector<std::int32_t> _ownHand;
    std::vector<std::int32_t> _unseen;
    // How likely each unseen tile (in _unseen's order) is dealt to the other hand.
    std::vector<double> _weightOf;
    std::vector<std::int32_t> _allowed;
    std::vector<std::int32_t> _otherHand;
    std::vector<std::int32_t> _boneyard;
    int _otherHandSize = 0;
    std::uint32_t _otherMissing = 0;
    std::int32_t _ownScore = 0;
    std::int32_t _otherScore = 0;
    std::int32_t _target = 0;
    Rules _rules;
    std::vector<SeenMove> _otherMoves;
    std::vector<Pips> _thenHand;
    std::vector<Pips> _thenUnseen;
    Match _deal;
    Match _game;
    // The open tiles of the turn being played out, their places in the line, and a copy to try a move on.
    std::vector<LaidTile> _openNow;
    std::vector<std::int32_t> _openAt;
    std::vector<LaidTile> _leave;
    // Which of _leave still take a neighbour.
    std::vector<bool> _leaveOpen;
    std::vector<LaidTile> _reply;
};

}  // namespace VornTemplates::Domino::Model
