#include "domino/model/match/ExpertSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "domino/model/match/ComputerPlayer.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {

// In the search's own match the Expert is Player1 and the other side Player2.
constexpr Owner kSelf = Owner::Player1;
constexpr Owner kOther = Owner::Player2;

Owner Other(Owner owner) {
    return owner == kSelf ? kOther : kSelf;
}
// How likely a tile the other side passed over is to be in its hand, against any other unseen tile.
constexpr double kPassedOverWeight = 0.2;
// How many deals a round tries before it takes one the other side's moves disagree with.
constexpr int kDealAttempts = 30;
// How often a deal is kept all the same when one more of the other side's moves disagrees with it.
constexpr double kMisreadOdds = 0.1;
// A game played out longer than this is cut short and judged where it stands.
constexpr int kMaxTurnsPerPlayout = 200;
// The guess behind MatchOdds: what a side scores in a game, and how far a game's margin strays.
constexpr double kPointsPerGame = 20.0;
constexpr double kGameMarginSpread = 25.0;
// The logistic curve's slope that follows the normal curve closely.
constexpr double kLogisticSlope = 1.7;
// How often the clearly worse candidates are dropped, and how wide a likely range is, in spreads.
constexpr int kRoundsBetweenCuts = 25;
constexpr double kCutWidth = 3.0;
// A view without a match at stake still needs a score that nobody passes.
constexpr std::int32_t kNoTarget = std::numeric_limits<std::int32_t>::max() / 2;

std::vector<Pips> TileSetOf(const TableView& table) {
    std::vector<Pips> tiles(table.hand.begin(), table.hand.end());
    for (const LaidTile& laid : table.open) {
        tiles.push_back(laid.pips);
    }
    tiles.insert(tiles.end(), table.unseen.begin(), table.unseen.end());
    return tiles;
}

bool Carries(Pips pips, std::uint32_t numbers) {
    const auto bit = [](std::int32_t value) {
        return value >= 0 && value < 32 ? 1U << static_cast<std::uint32_t>(value) : 0U;
    };
    return ((bit(pips.up) | bit(pips.down)) & numbers) != 0;
}

// Every move the view allows, the Hard player's choice first so that it is kept when nothing beats it.
std::vector<ComputerChoice> CandidatesOf(const TableView& table) {
    std::vector<ComputerChoice> moves;
    // Hard needs no chance: any generator will do.
    SeededRandom unused(0);
    const ComputerChoice first = ComputerPlayer::Choose(Difficulty::Hard, table, unused);
    if (!first.Plays()) {
        return moves;
    }
    moves.push_back(first);
    for (std::size_t h = 0; h < table.hand.size(); ++h) {
        const auto add = [&moves, &first](ComputerChoice move) {
            if (move.handIndex != first.handIndex || move.openIndex != first.openIndex) {
                moves.push_back(move);
            }
        };
        if (table.boardEmpty) {
            add({static_cast<int>(h), -1});
            continue;
        }
        for (std::size_t o = 0; o < table.open.size(); ++o) {
            if (RuleBook::Find(table.hand[h], table.open[o]).allowed) {
                add({static_cast<int>(h), static_cast<int>(o)});
            }
        }
    }
    return moves;
}

}  // namespace

ExpertSearch::ExpertSearch(const TableView& table, std::uint64_t seed)
    : _candidates(CandidatesOf(table)),
      _totals(_candidates.size(), 0.0),
      _squares(_candidates.size(), 0.0),
      _games(_candidates.size(), 0),
      _inTheRunning(_candidates.size(), true),
      _running(static_cast<int>(_candidates.size())),
      _random(seed),
      _otherHandSize(std::min(table.opponentHandSize, static_cast<int>(table.unseen.size()))),
      _otherMissing(table.opponentMissing),
      _ownScore(table.ownScore),
      _otherScore(table.opponentScore),
      _target(table.target),
      _rules(table.rules),
      _otherMoves(table.opponentMoves.begin(), table.opponentMoves.end()),
      _deal(TileSetOf(table), table.rules, table.target > 0 ? table.target : kNoTarget),
      _game(_deal) {
    _deal.KeepReadings(false);
    _game.KeepReadings(false);
    const auto handCount = static_cast<std::int32_t>(table.hand.size());
    const auto openCount = static_cast<std::int32_t>(table.open.size());
    for (std::int32_t i = 0; i < handCount; ++i) {
        _ownHand.push_back(i);
    }
    for (std::int32_t i = 0; i < openCount; ++i) {
        LaidTile laid = table.open[static_cast<std::size_t>(i)];
        laid.tile = handCount + i;
        _board.push_back(laid);
    }
    for (std::size_t i = 0; i < table.unseen.size(); ++i) {
        const std::int32_t tile = handCount + openCount + static_cast<std::int32_t>(i);
        _unseen.push_back(tile);
        const bool passedOver = std::find(table.opponentPassedOver.begin(), table.opponentPassedOver.end(),
                                          table.unseen[i]) != table.opponentPassedOver.end();
        _weightOf.push_back(passedOver ? kPassedOverWeight : 1.0);
    }
}

std::uint64_t ExpertSearch::SeedFrom(IRandomSource& random) {
    constexpr std::int32_t kBits = 1 << 30;
    const auto high = static_cast<std::uint64_t>(random.Below(kBits));
    return (high << 30U) | static_cast<std::uint64_t>(random.Below(kBits));
}

ComputerChoice ExpertSearch::Choose(const TableView& table, IRandomSource& random, int playouts) {
    ExpertSearch search(table, SeedFrom(random));
    while (!search.Settled() && search.Playouts() < playouts) {
        search.RunRound();
    }
    return search.Best();
}

double ExpertSearch::MatchOdds(std::int32_t ownScore, std::int32_t opponentScore, std::int32_t target) {
    if (target <= 0) {
        return 1.0 / (1.0 + std::exp(-kLogisticSlope * (ownScore - opponentScore) / kGameMarginSpread));
    }
    // Passing the target wins, so a side at the target still needs a point.
    const double ownNeeds = std::max(1, target + 1 - ownScore);
    const double otherNeeds = std::max(1, target + 1 - opponentScore);
    const double gamesLeft = std::max(1.0, (ownNeeds + otherNeeds) / (2.0 * kPointsPerGame));
    const double lead = (otherNeeds - ownNeeds) / (kGameMarginSpread * std::sqrt(gamesLeft));
    return 1.0 / (1.0 + std::exp(-kLogisticSlope * lead));
}

double ExpertSearch::AverageOf(std::size_t candidate) const {
    return candidate < _totals.size() && _games[candidate] > 0 ? _totals[candidate] / _games[candidate] : 0.0;
}

ComputerChoice ExpertSearch::Best() const {
    if (_candidates.empty()) {
        return {};
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < _candidates.size(); ++i) {
        if (_inTheRunning[i] && (!_inTheRunning[best] || AverageOf(i) > AverageOf(best))) {
            best = i;
        }
    }
    return _candidates[best];
}

double ExpertSearch::WeightOf(std::int32_t tile) const {
    return _weightOf[static_cast<std::size_t>(tile - _unseen.front())];
}

std::vector<Pips> ExpertSearch::LastOtherHand() const {
    std::vector<Pips> hand;
    for (const std::int32_t tile : _otherHand) {
        hand.push_back(_deal.PipsOf(tile));
    }
    return hand;
}

// A deal that the other side's moves since its last draw agree with: a deal in which a careful player
// holding that hand would have made another move is kept only now and then (a person plays by their own
// lights), the more seldom the more of its moves disagree.
void ExpertSearch::DealHidden() {
    for (int attempt = 0;; ++attempt) {
        DealOnce();
        if (_otherMoves.empty() || attempt + 1 >= kDealAttempts) {
            return;
        }
        const double keep = static_cast<double>(_random.Next() >> 11U) * 0x1.0p-53;
        double odds = 1.0;
        for (std::size_t k = _otherMoves.size(); k-- > 0 && odds > keep;) {
            if (!AgreesWith(k)) {
                odds *= kMisreadOdds;
            }
        }
        if (odds > keep) {
            return;
        }
    }
}

bool ExpertSearch::AgreesWith(std::size_t index) {
    const SeenMove& move = _otherMoves[index];
    if (move.openIndex < 0) {
        return true;
    }
    _thenHand.clear();
    for (const std::int32_t tile : _otherHand) {
        _thenHand.push_back(_deal.PipsOf(tile));
    }
    for (std::size_t later = index; later < _otherMoves.size(); ++later) {
        _thenHand.push_back(_otherMoves[later].played);
    }
    _thenUnseen.clear();
    for (const Pips pips : move.notLaid) {
        if (std::find(_thenHand.begin(), _thenHand.end(), pips) == _thenHand.end()) {
            _thenUnseen.push_back(pips);
        }
    }
    TableView then;
    then.rules = _rules;
    then.hand = _thenHand;
    then.open = move.openBefore;
    then.boardEmpty = false;
    then.unseen = _thenUnseen;
    then.opponentHandSize = move.otherHandSize;
    SeededRandom unused(0);
    const ComputerChoice choice = ComputerPlayer::Choose(Difficulty::Hard, then, unused);
    return choice.Plays() && _thenHand[static_cast<std::size_t>(choice.handIndex)] == move.played &&
           choice.openIndex == move.openIndex;
}

// A hand of the other player's size from the tiles that carry none of its missing numbers, when there
// are enough of them (a reading that no deal agrees with is set aside), and the rest in the boneyard.
void ExpertSearch::DealOnce() {
    _allowed.clear();
    for (const std::int32_t tile : _unseen) {
        if (!Carries(_deal.PipsOf(tile), _otherMissing)) {
            _allowed.push_back(tile);
        }
    }
    if (static_cast<int>(_allowed.size()) < _otherHandSize) {
        _allowed = _unseen;
    }
    // Drawn one by one, each tile as likely as its weight: a tile passed over comes less often.
    std::vector<std::int32_t>& pool = _allowed;
    for (int k = 0; k < _otherHandSize; ++k) {
        const auto place = static_cast<std::size_t>(k);
        double total = 0.0;
        for (std::size_t i = place; i < pool.size(); ++i) {
            total += WeightOf(pool[i]);
        }
        double at = total * static_cast<double>(_random.Next() >> 11U) * 0x1.0p-53;
        std::size_t pick = place;
        while (pick + 1 < pool.size() && at >= WeightOf(pool[pick])) {
            at -= WeightOf(pool[pick]);
            ++pick;
        }
        std::swap(pool[place], pool[pick]);
    }
    _otherHand.assign(pool.begin(), pool.begin() + _otherHandSize);
    _boneyard.clear();
    for (const std::int32_t tile : _unseen) {
        if (std::find(_otherHand.begin(), _otherHand.end(), tile) == _otherHand.end()) {
            _boneyard.push_back(tile);
        }
    }
}

void ExpertSearch::RunRound() {
    if (Settled()) {
        return;
    }
    DealHidden();
    _deal.ResumeGame(_board, _ownHand, _otherHand, _boneyard, kSelf, _ownScore, _otherScore);
    // Every candidate meets the same deal and the same draws, so their averages differ by the moves.
    const std::uint64_t drawSeed = _random.Next();
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (!_inTheRunning[i]) {
            continue;
        }
        const ComputerChoice move = _candidates[i];
        _game = _deal;
        const std::int32_t tile = _ownHand[static_cast<std::size_t>(move.handIndex)];
        const std::int32_t position = move.openIndex < 0 ? 0 : move.openIndex;
        if (!_game.Play(kSelf, tile, position)) {
            continue;
        }
        SeededRandom draws(drawSeed);
        const double result = PlayOut(_game, draws);
        _totals[i] += result;
        _squares[i] += result * result;
        ++_games[i];
        ++_playouts;
    }
    ++_rounds;
    if (_rounds % kRoundsBetweenCuts == 0) {
        DropTheClearlyWorse();
    }
}

// Clearly worse: even at the top of its likely range the average stays under the bottom of the best
// one's. The ranges are wide (each candidate's own spread, as if the rounds were unrelated), so a move
// leaves only when many games agree.
void ExpertSearch::DropTheClearlyWorse() {
    std::vector<double> low(_candidates.size(), 0.0);
    std::vector<double> high(_candidates.size(), 0.0);
    std::size_t best = _candidates.size();
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (!_inTheRunning[i] || _games[i] < 2) {
            continue;
        }
        const double mean = AverageOf(i);
        const double variance = std::max(0.0, _squares[i] / _games[i] - mean * mean);
        const double margin = kCutWidth * std::sqrt(variance / _games[i]);
        low[i] = mean - margin;
        high[i] = mean + margin;
        if (best == _candidates.size() || mean > AverageOf(best)) {
            best = i;
        }
    }
    if (best == _candidates.size()) {
        return;
    }
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        if (i != best && _inTheRunning[i] && _games[i] >= 2 && high[i] < low[best]) {
            _inTheRunning[i] = false;
            --_running;
        }
    }
}

double ExpertSearch::PlayOut(Match& game, SeededRandom& random) {
    for (int turn = 0; turn < kMaxTurnsPerPlayout && !game.GameOver(); ++turn) {
        const std::size_t eventsBefore = game.Events().size();
        QuickTurn(game, random);
        // A turn the match refused changes nothing; the game is judged where it stands.
        if (game.Events().size() == eventsBefore) {
            break;
        }
        game.ClearEvents();
    }
    return ResultOf(game);
}

void ExpertSearch::QuickTurn(Match& game, SeededRandom& random) {
    const Owner mover = game.Turn();
    const std::vector<LaidTile>& board = game.Board();
    _openNow.clear();
    _openAt.clear();
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (RuleBook::IsOpen(board[i])) {
            _openNow.push_back(board[i]);
            _openAt.push_back(static_cast<std::int32_t>(i));
        }
    }
    const std::vector<std::int32_t>& hand = game.Hand(mover);
    std::int32_t bestTile = -1;
    std::int32_t bestPosition = 0;
    std::int32_t bestPoints = -1;
    std::int32_t bestWeight = -1;
    std::int32_t bestPlayable = -1;
    for (const std::int32_t tile : hand) {
        const Pips pips = game.PipsOf(tile);
        for (std::size_t o = 0; o < _openNow.size(); ++o) {
            if (!RuleBook::SharesANumber(pips, _openNow[o])) {
                continue;
            }
            const Join join = RuleBook::Find(pips, _openNow[o]);
            if (!join.allowed) {
                continue;
            }
            // The last tile empties the hand: nothing scores more than that bonus and the end of the game.
            if (hand.size() == 1) {
                game.Play(mover, tile, _openAt[o]);
                return;
            }
            // Where moves score nothing there is no answer to weigh either.
            const std::int32_t made = PointsAfter(pips, o, join);
            const std::int32_t points =
                _rules.ScoresMoves() ? made - BestReply(game.Hand(Other(mover)), game) : made;
            if (points < bestPoints) {
                continue;
            }
            const std::int32_t playable = PlayableAfter(hand, tile, game);
            if (points > bestPoints || playable > bestPlayable ||
                (playable == bestPlayable && pips.Total() > bestWeight)) {
                bestTile = tile;
                bestPosition = _openAt[o];
                bestPoints = points;
                bestPlayable = playable;
                bestWeight = pips.Total();
            }
        }
    }
    if (bestTile >= 0) {
        game.Play(mover, bestTile, bestPosition);
        return;
    }
    // A tile that joins a laid tile with no free end left counts as a move too: the match takes no draw
    // while one fits.
    for (const std::int32_t tile : hand) {
        const Pips pips = game.PipsOf(tile);
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (RuleBook::SharesANumber(pips, board[i]) && RuleBook::Find(pips, board[i]).allowed) {
                game.Play(mover, tile, static_cast<std::int32_t>(i));
                return;
            }
        }
    }
    const std::vector<std::int32_t>& boneyard = game.Boneyard();
    if (boneyard.empty() || !_rules.drawFromBoneyard) {
        if (!game.Pass(mover)) {
            game.Block();
        }
        return;
    }
    game.Draw(mover,
              boneyard[static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(boneyard.size())))]);
}

// The most the other side could score at once with the tiles this deal gave it, on the open tiles
// that the last PointsAfter left.
std::int32_t ExpertSearch::BestReply(const std::vector<std::int32_t>& otherHand, const Match& game) {
    std::int32_t best = 0;
    for (const std::int32_t tile : otherHand) {
        const Pips pips = game.PipsOf(tile);
        for (std::size_t o = 0; o < _leave.size(); ++o) {
            if (!_leaveOpen[o] || !RuleBook::SharesANumber(pips, _leave[o])) {
                continue;
            }
            const Join join = RuleBook::Find(pips, _leave[o]);
            if (!join.allowed) {
                continue;
            }
            _reply.assign(_leave.begin(), _leave.end());
            LaidTile laid;
            laid.pips = pips;
            RuleBook::Apply(join, laid, _reply[o]);
            _reply.push_back(laid);
            best = std::max(best, _rules.MovePoints(_reply));
        }
    }
    return best;
}

// How many of the mover's other tiles would still fit the open tiles that the last PointsAfter left.
std::int32_t ExpertSearch::PlayableAfter(const std::vector<std::int32_t>& hand, std::int32_t laid,
                                         const Match& game) const {
    std::int32_t playable = 0;
    for (const std::int32_t tile : hand) {
        if (tile == laid) {
            continue;
        }
        const Pips pips = game.PipsOf(tile);
        for (std::size_t o = 0; o < _leave.size(); ++o) {
            if (_leaveOpen[o] && RuleBook::SharesANumber(pips, _leave[o]) &&
                RuleBook::Find(pips, _leave[o]).allowed) {
                ++playable;
                break;
            }
        }
    }
    return playable;
}

std::int32_t ExpertSearch::PointsAfter(Pips pips, std::size_t openIndex, const Join& join) {
    _leave.assign(_openNow.begin(), _openNow.end());
    LaidTile laid;
    laid.pips = pips;
    RuleBook::Apply(join, laid, _leave[openIndex]);
    _leave.push_back(laid);
    // The open tiles this turn began with are open still, but for the one the tile joins.
    _leaveOpen.assign(_leave.size(), true);
    _leaveOpen[openIndex] = RuleBook::IsOpen(_leave[openIndex]);
    _leaveOpen.back() = RuleBook::IsOpen(laid);
    return _rules.MovePoints(_leave);
}

double ExpertSearch::ResultOf(const Match& game) const {
    if (const std::optional<Owner> winner = game.Winner()) {
        return *winner == kSelf ? 1.0 : 0.0;
    }
    return MatchOdds(game.Score(kSelf), game.Score(kOther), _target);
}

}  // namespace VornTemplates::Domino::Model
