/*
 * Plays whole matches between two computer players and adds up the results. Run calls PlayMatch
 * once for each match, PlayMatch deals games and takes turns until the match is over or the game
 * limit is reached, and PlayTurn asks ComputerPlayer for a choice and carries it out on the match.
 * One random generator serves the shuffles, the choices and the draws, so one more or one fewer
 * number taken anywhere changes everything that follows for that seed. BuildView must fill the
 * view vectors before each choice, because the table handed to the player only points into them.
 */
#include "domino/model/match/SelfPlay.h"

#include <numeric>
#include <utility>

#include "domino/model/match/ComputerPlayer.h"
#include "domino/model/match/RuleBook.h"
#include "domino/model/match/TableView.h"

namespace VornTemplates::Domino::Model {

SelfPlay::SelfPlay(std::vector<Pips> tileSet, SelfPlaySettings settings)
    : _settings(settings),
      _random(settings.seed),
      _match(std::move(tileSet), settings.rules, settings.pointsEndMatch) {
    // Sized from the match's own tile set, since the parameter has been moved from by now.
    _order.resize(_match.TileSet().size());
    _seen.resize(_match.TileSet().size());
    // What the players' moves showed is read by the Expert alone.
    _match.KeepReadings(settings.player1 == Difficulty::Expert || settings.player2 == Difficulty::Expert);
}

SelfPlayTotals SelfPlay::Run() {
    SelfPlayTotals totals;
    for (int i = 0; i < _settings.matches; ++i) {
        const std::optional<Owner> winner = PlayMatch();
        ++totals.matches;
        if (winner == Owner::Player1) {
            ++totals.player1Wins;
        } else if (winner == Owner::Player2) {
            ++totals.player2Wins;
        }
        // Scores, games and moves are read before the next PlayMatch uses the same match object.
        // They are added even when nobody won, so the two win counts may come to less than the
        // matches.
        totals.player1Points += _match.Score(Owner::Player1);
        totals.player2Points += _match.Score(Owner::Player2);
        totals.games += _match.Games();
        totals.moves += _match.Moves();
    }
    return totals;
}

std::optional<Owner> SelfPlay::PlayMatch() {
    do {
        DealGame();
        while (!_match.GameOver()) {
            PlayTurn();
            if (_afterTurn) {
                _afterTurn(_match);
            }
            _match.ClearEvents();
        }
    } while (!_match.MatchOver() && _match.Games() < _settings.maxGamesPerMatch);
    // The limit is tested only after a game has ended, so at least one game is played whatever the
    // limit is. Without a winner the result is empty and Run credits neither side.
    return _match.Winner();
}

// The same shuffle as at the table: each place from the first takes a tile from itself onwards.
void SelfPlay::DealGame() {
    std::iota(_order.begin(), _order.end(), 0);
    // With 28 tiles the first place picks from places 0 to 27 and place 26 from 26 or 27; the last
    // tile has no choice left. Adding 1 to k, rather than taking 1 from the size, keeps an empty
    // set from wrapping round.
    for (std::size_t k = 0; k + 1 < _order.size(); ++k) {
        const std::size_t j =
            k + static_cast<std::size_t>(_random.Below(static_cast<std::int32_t>(_order.size() - k)));
        std::swap(_order[k], _order[j]);
    }
    _match.Deal(_order);
    _match.ClearEvents();
}

void SelfPlay::PlayTurn() {
    const Owner mover = _match.Turn();
    const Difficulty level = mover == Owner::Player1 ? _settings.player1 : _settings.player2;
    // Comes before the spans below are set: refilling a vector may move its storage and leave a
    // span pointing at the old one.
    BuildView(mover, ReadsUnseen(level));
    TableView table;
    table.rules = _match.GameRules();
    table.hand = _hand;
    table.open = _open;
    table.boardEmpty = _match.Board().empty();
    table.unseen = _unseen;
    const Owner other = mover == Owner::Player1 ? Owner::Player2 : Owner::Player1;
    table.opponentHandSize = static_cast<int>(_match.Hand(other).size());
    table.opponentMissing = _match.KnownMissing(other);
    _passedOver.clear();
    _opponentMoves.clear();
    // Only the Expert reads them, and they take a little while to work out.
    if (level == Difficulty::Expert) {
        for (const std::int32_t tile : _match.PassedOver(other)) {
            // The flags in _seen are fresh here because the Expert is one of the levels
            // ReadsUnseen accepts. A tile that has since been laid or reached the mover's hand is
            // left out.
            if (!_seen[static_cast<std::size_t>(tile)]) {
                _passedOver.push_back(_match.PipsOf(tile));
            }
        }
        _opponentMoves = _match.MovesSinceDraw(other);
    }
    table.opponentPassedOver = _passedOver;
    table.opponentMoves = _opponentMoves;
    table.ownScore = _match.Score(mover);
    table.opponentScore = _match.Score(other);
    table.target = _match.Target();
    const ComputerChoice choice = ComputerPlayer::Choose(level, table, _random, _settings.expertPlayouts);
    if (choice.Plays()) {
        const std::int32_t tile = _match.Hand(mover)[static_cast<std::size_t>(choice.handIndex)];
        // The choice counts open tiles only, while the match wants a place in the whole line: with
        // open tiles at places 0 and 6, openIndex 1 becomes 6. An opening tile has openIndex -1
        // and goes to 0.
        const std::int32_t position =
            choice.openIndex < 0 ? 0 : _openPositions[static_cast<std::size_t>(choice.openIndex)];
        // A move the match refuses falls through to the steps below, so the turn still goes on.
        if (_match.Play(mover, tile, position)) {
            return;
        }
    }
    // The match takes no draw and no block while a tile fits: a choice that missed one plays the first.
    // Most turns that get here have nothing that fits, which CanPlay tells without listing the joins.
    if (_match.CanPlay(mover)) {
        for (const std::int32_t tile : _match.Hand(mover)) {
            const std::vector<Placement> joins = _match.LegalJoins(tile);
            if (!joins.empty() && _match.Play(mover, tile, joins.front().boardPosition)) {
                return;
            }
        }
    }
    const std::vector<std::int32_t>& boneyard = _match.Boneyard();
    // Where the rules forbid drawing, tiles left in the boneyard count for nothing and the player
    // is as stuck as with an empty one.
    if (boneyard.empty() || !_match.GameRules().drawFromBoneyard) {
        // Pass is tried first, and the game is blocked only when the match refuses it.
        if (!_match.Pass(mover)) {
            _match.Block();
        }
        return;
    }
    const auto pick = static_cast<std::size_t>(_random.Below(static_cast<std::int32_t>(boneyard.size())));
    _match.Draw(mover, boneyard[pick]);
}

bool SelfPlay::ReadsUnseen(Difficulty level) {
    return level == Difficulty::Hard || level == Difficulty::Expert;
}

// Hand and open tiles keep the match's order, so a choice's indexes can be used directly on the
// match's hand and on _openPositions. Without withUnseen, _unseen stays empty and _seen keeps
// flags from an earlier turn, so it must not be read then.
void SelfPlay::BuildView(Owner mover, bool withUnseen) {
    _hand.clear();
    _open.clear();
    _openPositions.clear();
    _unseen.clear();
    for (const std::int32_t tile : _match.Hand(mover)) {
        _hand.push_back(_match.PipsOf(tile));
    }
    const std::vector<LaidTile>& board = _match.Board();
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (RuleBook::IsOpen(board[i])) {
            _open.push_back(board[i]);
            _openPositions.push_back(static_cast<std::int32_t>(i));
        }
    }
    if (!withUnseen) {
        return;
    }
    // Everything neither in the mover's hand nor on the board, the other hand and the boneyard alike.
    std::fill(_seen.begin(), _seen.end(), false);
    for (const std::int32_t tile : _match.Hand(mover)) {
        _seen[static_cast<std::size_t>(tile)] = true;
    }
    for (const LaidTile& laid : board) {
        _seen[static_cast<std::size_t>(laid.tile)] = true;
    }
    // Walking the tile set in its own order keeps the unseen list from showing which pile a tile
    // lies in.
    for (std::size_t tile = 0; tile < _seen.size(); ++tile) {
        if (!_seen[tile]) {
            _unseen.push_back(_match.TileSet()[tile]);
        }
    }
}

}  // namespace VornTemplates::Domino::Model
