#include "domino/model/match/SelfPlay.h"

#include <numeric>
#include <utility>

#include "domino/model/match/ComputerPlayer.h"

namespace VornTemplates::Domino::Model {

SelfPlay::SelfPlay(std::vector<Pips> tileSet, SelfPlaySettings settings)
    : _settings(settings), _random(settings.seed), _match(std::move(tileSet), settings.pointsEndMatch) {
    _order.resize(_match.TileSet().size());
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
            _match.ClearEvents();
        }
    } while (!_match.MatchOver() && _match.Games() < _settings.maxGamesPerMatch);
    return _match.Winner();
}

// The same shuffle as at the table: each place from the first takes a tile from itself onwards.
void SelfPlay::DealGame() {
    std::iota(_order.begin(), _order.end(), 0);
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
    const TableView& table = _sight.Look(_match, mover);
    const Difficulty level = mover == Owner::Player1 ? _settings.player1 : _settings.player2;
    const ComputerChoice choice = ComputerPlayer::Choose(level, table, _random, _settings.expertPlayouts);
    if (choice.Plays() &&
        _match.Play(mover, _sight.TileOf(_match, mover, choice), _sight.BoardPositionOf(choice))) {
        return;
    }
    const std::vector<std::int32_t>& boneyard = _match.Boneyard();
    if (boneyard.empty()) {
        _match.Block();
        return;
    }
    const auto pick = static_cast<std::size_t>(_random.Below(static_cast<std::int32_t>(boneyard.size())));
    _match.Draw(mover, boneyard[pick]);
}

}  // namespace VornTemplates::Domino::Model
