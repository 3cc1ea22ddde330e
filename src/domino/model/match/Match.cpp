#include "domino/model/match/Match.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {
Owner Other(Owner owner) {
    return owner == Owner::Player1 ? Owner::Player2 : Owner::Player1;
}
}  // namespace

Match::Match(std::vector<Pips> tileSet, std::int32_t pointsEndMatch)
    : _tileSet(std::move(tileSet)), _target(pointsEndMatch) {
    _board.reserve(_tileSet.size());
    _events.reserve(16);
}

bool Match::Deal(std::span<const std::int32_t> order) {
    // Every tile exactly once, or the game would be dealt from a different set.
    if (order.size() != _tileSet.size() || order.size() < 2 * kHandSize + 1) {
        return false;
    }
    std::vector<bool> seen(order.size(), false);
    for (const std::int32_t tile : order) {
        if (tile < 0 || static_cast<std::size_t>(tile) >= order.size() ||
            seen[static_cast<std::size_t>(tile)]) {
            return false;
        }
        seen[static_cast<std::size_t>(tile)] = true;
    }
    _player1Hand.assign(order.begin(), order.begin() + kHandSize);
    // The eighth tile goes to nobody: it stays in the boneyard with the rest.
    constexpr std::ptrdiff_t kDealt = 2 * kHandSize + 1;
    _player2Hand.assign(order.begin() + kHandSize + 1, order.begin() + kDealt);
    _boneyard.clear();
    _boneyard.push_back(order[kHandSize]);
    _boneyard.insert(_boneyard.end(), order.begin() + kDealt, order.end());
    BeginGame();
    return true;
}

bool Match::DealHands(std::span<const std::int32_t> player1, std::span<const std::int32_t> player2,
                      std::span<const std::int32_t> boneyard) {
    std::vector<bool> seen(_tileSet.size(), false);
    for (const std::span<const std::int32_t> pile : {player1, player2, boneyard}) {
        for (const std::int32_t tile : pile) {
            if (!IsTile(tile) || seen[static_cast<std::size_t>(tile)]) {
                return false;
            }
            seen[static_cast<std::size_t>(tile)] = true;
        }
    }
    _player1Hand.assign(player1.begin(), player1.end());
    _player2Hand.assign(player2.begin(), player2.end());
    _boneyard.assign(boneyard.begin(), boneyard.end());
    BeginGame();
    return true;
}

void Match::BeginGame() {
    // A fresh match starts at nothing anyway; points given before its first deal stay.
    if (_winner.has_value()) {
        _winner.reset();
        _player1Score = 0;
        _player2Score = 0;
        _games = 0;
        _moves = 0;
    }
    ++_games;
    _board.clear();
    _turn = Owner::Player1;
    _gameOver = false;
    _readings[0] = {};
    _readings[1] = {};
    Emit(MatchEventKind::GameDealt, Owner::Player1);
}

bool Match::IsTile(std::int32_t tile) const {
    return tile >= 0 && static_cast<std::size_t>(tile) < _tileSet.size();
}

std::int32_t Match::BoardPositionOf(std::int32_t tile) const {
    for (std::size_t i = 0; i < _board.size(); ++i) {
        if (_board[i].tile == tile) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

void Match::ResetScores() {
    _player1Score = 0;
    _player2Score = 0;
}

const std::vector<std::int32_t>& Match::Hand(Owner owner) const {
    return owner == Owner::Player1 ? _player1Hand : _player2Hand;
}

std::vector<std::int32_t>& Match::HandOf(Owner owner) {
    return owner == Owner::Player1 ? _player1Hand : _player2Hand;
}

bool Match::InHand(Owner owner, std::int32_t tile) const {
    const std::vector<std::int32_t>& hand = Hand(owner);
    return std::find(hand.begin(), hand.end(), tile) != hand.end();
}

std::int32_t Match::Score(Owner owner) const {
    return owner == Owner::Player1 ? _player1Score : _player2Score;
}

Join Match::JoinAt(std::int32_t tile, std::int32_t boardPosition) const {
    if (!IsTile(tile) || boardPosition < 0 || static_cast<std::size_t>(boardPosition) >= _board.size()) {
        return {};
    }
    return RuleBook::Find(PipsOf(tile), _board[static_cast<std::size_t>(boardPosition)]);
}

bool Match::CanPlay(Owner owner) const {
    if (_board.empty()) {
        return true;
    }
    for (const LaidTile& laid : _board) {
        for (const std::int32_t tile : Hand(owner)) {
            if (RuleBook::Find(PipsOf(tile), laid).allowed) {
                return true;
            }
        }
    }
    return false;
}

std::vector<LaidTile> Match::OpenTiles() const {
    std::vector<LaidTile> open;
    for (const LaidTile& laid : _board) {
        if (RuleBook::IsOpen(laid)) {
            open.push_back(laid);
        }
    }
    return open;
}

bool Match::Play(Owner owner, std::int32_t tile, std::int32_t boardPosition) {
    if (_gameOver || owner != _turn || !InHand(owner, tile)) {
        return false;
    }
    LaidTile played;
    played.tile = tile;
    played.pips = PipsOf(tile);
    if (_board.empty()) {
        RuleBook::ApplyOpening(played);
        // Only a double that opens the game is open on all four sides.
        played.spinner = played.pips.IsDouble();
        boardPosition = 0;
    } else {
        const Join join = JoinAt(tile, boardPosition);
        if (!join.allowed) {
            return false;
        }
        RuleBook::Apply(join, played, _board[static_cast<std::size_t>(boardPosition)]);
    }
    std::vector<std::int32_t>& hand = HandOf(owner);
    hand.erase(std::find(hand.begin(), hand.end(), tile));
    _board.push_back(played);
    ++_moves;
    NoteTurnEnd(owner);
    Emit(MatchEventKind::TilePlayed, owner, tile, boardPosition);

    if (hand.empty()) {
        // The tile that empties a hand is not scored: the bonus counts the other hand instead.
        const std::vector<std::int32_t>& counted = Hand(Other(owner));
        Emit(MatchEventKind::Domino, owner, -1, -1,
             kPointsPerBonusTile * static_cast<std::int32_t>(counted.size()));
        for (const std::int32_t left : counted) {
            AddPoints(owner, kPointsPerBonusTile);
            Emit(MatchEventKind::BonusTile, owner, left, -1, kPointsPerBonusTile);
        }
        _gameOver = true;
        if (Score(owner) > _target) {
            _winner = owner;
            Emit(MatchEventKind::MatchWon, owner);
        }
        return true;
    }
    const std::int32_t points = RuleBook::MovePoints(RuleBook::OpenEndTotal(_board));
    if (points > 0) {
        AddPoints(owner, points);
        Emit(MatchEventKind::PointsScored, owner, tile, boardPosition, points);
    }
    EndTurn(owner);
    return true;
}

void Match::EndTurn(Owner mover) {
    _turn = Other(mover);
    // Reaching the target exactly is not enough; one point more wins.
    if (Score(mover) > _target) {
        _winner = mover;
        _gameOver = true;
        Emit(MatchEventKind::MatchWon, mover);
    }
}

bool Match::Turn(std::int32_t tile, TileFacing facing) {
    const std::int32_t at = BoardPositionOf(tile);
    if (at < 0) {
        return false;
    }
    _board[static_cast<std::size_t>(at)].facing = facing;
    return true;
}

bool Match::Draw(Owner owner, std::int32_t tile) {
    if (_gameOver || owner != _turn) {
        return false;
    }
    const auto it = std::find(_boneyard.begin(), _boneyard.end(), tile);
    if (it == _boneyard.end()) {
        return false;
    }
    NoteDraw(owner);
    _boneyard.erase(it);
    HandOf(owner).push_back(tile);
    Emit(MatchEventKind::TileDrawn, owner, tile);
    return true;
}

bool Match::TakeOut(Owner owner, std::int32_t tile) {
    std::vector<std::int32_t>& hand = HandOf(owner);
    const auto it = std::find(hand.begin(), hand.end(), tile);
    if (it == hand.end()) {
        return false;
    }
    hand.erase(it);
    return true;
}

bool Match::Block() {
    if (_gameOver) {
        return false;
    }
    _gameOver = true;
    Emit(MatchEventKind::GameBlocked, _turn);
    return true;
}

std::uint32_t Match::KnownMissing(Owner owner) const {
    return _readings[owner == Owner::Player1 ? 0 : 1].missing;
}

Match::DrawReading& Match::ReadingOf(Owner owner) {
    return _readings[owner == Owner::Player1 ? 0 : 1];
}

std::uint32_t Match::NumbersThatFit() const {
    if (_board.empty()) {
        return 0;
    }
    const auto bitOf = [](std::int32_t pips) {
        return pips >= 0 && pips < 32 ? 1U << static_cast<std::uint32_t>(pips) : 0U;
    };
    std::vector<bool> laid(_tileSet.size(), false);
    std::vector<const LaidTile*> open;
    for (const LaidTile& tile : _board) {
        laid[static_cast<std::size_t>(tile.tile)] = true;
        if (RuleBook::IsOpen(tile)) {
            open.push_back(&tile);
        }
    }
    // Every number of the set to begin with; a tile that carries it and would not fit takes it out. A
    // laid tile cannot be in a hand, so whether it would fit tells nothing.
    std::uint32_t numbers = 0;
    std::uint32_t notFitting = 0;
    for (std::size_t tile = 0; tile < _tileSet.size(); ++tile) {
        const Pips pips = _tileSet[tile];
        numbers |= bitOf(pips.up) | bitOf(pips.down);
        if (laid[tile]) {
            continue;
        }
        const bool fits = std::any_of(open.begin(), open.end(), [pips](const LaidTile* board) {
            return RuleBook::Find(pips, *board).allowed;
        });
        if (!fits) {
            notFitting |= bitOf(pips.up) | bitOf(pips.down);
        }
    }
    return numbers & ~notFitting;
}

// Before the tile comes in: nothing in the hand fitted the board as it is.
void Match::NoteDraw(Owner owner) {
    DrawReading& reading = ReadingOf(owner);
    if (reading.drawsThisTurn == 0) {
        reading.thisTurn = NumbersThatFit();
    }
    ++reading.drawsThisTurn;
}

// A turn with one draw played the drawn tile (nothing else fitted), so the hand is the one held before
// and keeps everything learnt. With more draws, the tiles drawn and kept are known only to miss this
// turn's numbers.
void Match::NoteTurnEnd(Owner owner) {
    DrawReading& reading = ReadingOf(owner);
    if (reading.drawsThisTurn == 1) {
        reading.missing |= reading.thisTurn;
    } else if (reading.drawsThisTurn > 1) {
        reading.missing = reading.thisTurn;
    }
    reading.drawsThisTurn = 0;
    reading.thisTurn = 0;
}

bool Match::ResumeGame(std::span<const LaidTile> board, std::span<const std::int32_t> player1,
                       std::span<const std::int32_t> player2, std::span<const std::int32_t> boneyard,
                       Owner toMove, std::int32_t player1Score, std::int32_t player2Score) {
    std::vector<bool> seen(_tileSet.size(), false);
    auto takeOnce = [this, &seen](std::int32_t tile) {
        if (!IsTile(tile) || seen[static_cast<std::size_t>(tile)]) {
            return false;
        }
        seen[static_cast<std::size_t>(tile)] = true;
        return true;
    };
    for (const LaidTile& laid : board) {
        if (!takeOnce(laid.tile)) {
            return false;
        }
    }
    for (const std::span<const std::int32_t> pile : {player1, player2, boneyard}) {
        if (!std::all_of(pile.begin(), pile.end(), takeOnce)) {
            return false;
        }
    }
    _board.assign(board.begin(), board.end());
    _player1Hand.assign(player1.begin(), player1.end());
    _player2Hand.assign(player2.begin(), player2.end());
    _boneyard.assign(boneyard.begin(), boneyard.end());
    _player1Score = player1Score;
    _player2Score = player2Score;
    _turn = toMove;
    _gameOver = false;
    _winner.reset();
    _readings[0] = {};
    _readings[1] = {};
    return true;
}

void Match::AddPoints(Owner owner, std::int32_t points) {
    (owner == Owner::Player1 ? _player1Score : _player2Score) += points;
}

void Match::Emit(MatchEventKind kind, Owner who, std::int32_t tile, std::int32_t boardPosition,
                 std::int32_t points) {
    _events.push_back({kind, who, tile, boardPosition, points});
}

}  // namespace VornTemplates::Domino::Model
