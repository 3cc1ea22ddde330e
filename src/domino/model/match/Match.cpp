/*
 * Runs a two-player domino match: deals the tiles, checks and carries out moves, keeps the scores
 * and decides when a game and the match end. Tiles are handled by their number in the tile set,
 * and a position means a place in the line of laid tiles. Each move asks a Check method first and
 * returns its refusal with nothing changed; an accepted move changes the piles, records an event
 * and then passes the turn on or ends the game. Trial methods such as PointsFor and WouldLay work
 * on a copy of the line. Alongside play, the match collects what draws, passes and low-scoring
 * moves give away about a hand, and SeenBy packs that up for one side.
 */
#include "domino/model/match/Match.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "domino/model/match/LineLayout.h"
#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {
Owner Other(Owner owner) {
    return owner == Owner::Player1 ? Owner::Player2 : Owner::Player1;
}
}  // namespace

Match::Match(std::vector<Pips> tileSet, std::int32_t pointsEndMatch)
    : Match(std::move(tileSet), Rules{}, pointsEndMatch) {}

// Without pointsEndMatch the target comes from the rules' own default.
Match::Match(std::vector<Pips> tileSet, const Rules& rules, std::optional<std::int32_t> pointsEndMatch)
    : _tileSet(std::move(tileSet)), _rules(rules), _target(pointsEndMatch.value_or(rules.defaultTarget)) {
    // No deal or resumed game may use a tile twice, so the line never outgrows the set.
    _board.reserve(_tileSet.size());
    _joinedAt.reserve(_tileSet.size());
    _events.reserve(16);
}

// Deals from a shuffled order of tile numbers. All checks come before the first change, so a
// refused order leaves the running game as it was.
bool Match::Deal(std::span<const std::int32_t> order) {
    // Every tile exactly once, or the game would be dealt from a different set.
    if (order.size() != _tileSet.size() || order.size() < 2 * kHandSize + 1) {
        return false;
    }
    // The order is as long as the set, so numbers in range without a repeat mean that each tile is
    // there once.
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
    // With hands of 7, places 0 to 6 go to Player1, place 7 is skipped, places 8 to 14 go to
    // Player2, and place 7 joins those from 15 on in the boneyard.
    _player2Hand.assign(order.begin() + kHandSize + 1, order.begin() + kDealt);
    _boneyard.clear();
    _boneyard.push_back(order[kHandSize]);
    _boneyard.insert(_boneyard.end(), order.begin() + kDealt, order.end());
    BeginGame();
    return true;
}

// Sets up chosen piles instead of a shuffled order. Hands may have any size and tiles may be left
// out altogether, but none may appear twice; a refusal changes nothing.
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

// Shared last step of Deal and DealHands, called once the piles are filled. Scores carry over from
// game to game and are cleared here only when the previous match has ended.
void Match::BeginGame() {
    // A fresh match starts at nothing anyway; points given before its first deal stay.
    if (MatchOver()) {
        _winner.reset();
        _timedOut = false;
        _player1Score = 0;
        _player2Score = 0;
        _games = 0;
        _moves = 0;
    }
    // Counted after the reset above, so the first game of a new match is number 1. The move count
    // is not cleared between games and runs on through the match.
    ++_games;
    _passesInRow = 0;
    _board.clear();
    _joinedAt.clear();
    _turn = Owner::Player1;
    _gameOver = false;
    // What was learnt about the old hands says nothing about the new ones.
    _readings[0] = {};
    _readings[1] = {};
    _moveReadings[0].clear();
    _moveReadings[1].clear();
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

// Touches the scores alone: a winner already decided and the game in progress stay.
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

std::int32_t Match::PipsInHand(Owner owner) const {
    std::int32_t pips = 0;
    for (const std::int32_t tile : Hand(owner)) {
        pips += PipsOf(tile).Total();
    }
    return pips;
}

std::int32_t Match::Score(Owner owner) const {
    return owner == Owner::Player1 ? _player1Score : _player2Score;
}

// A bad tile number or position gives a default Join, which is not allowed, so callers need only
// look at `allowed`. CheckPlay relies on this for positions outside the line.
Join Match::JoinAt(std::int32_t tile, std::int32_t boardPosition) const {
    if (!IsTile(tile) || boardPosition < 0 || static_cast<std::size_t>(boardPosition) >= _board.size()) {
        return {};
    }
    return RuleBook::Find(PipsOf(tile), _board[static_cast<std::size_t>(boardPosition)]);
}

// Lists the places in line order, at most one for each laid tile. On an empty line the one entry
// has position -1 and an allowed join with no other details, so an opening tile counts as
// playable.
std::vector<Placement> Match::LegalJoins(std::int32_t tile) const {
    std::vector<Placement> places;
    if (!IsTile(tile)) {
        return places;
    }
    if (_board.empty()) {
        Join opening;
        opening.allowed = true;
        places.push_back({-1, opening});
        return places;
    }
    for (std::size_t i = 0; i < _board.size(); ++i) {
        const Join join = RuleBook::Find(PipsOf(tile), _board[i]);
        if (join.allowed) {
            places.push_back({static_cast<std::int32_t>(i), join});
        }
    }
    return places;
}

// An empty line takes any tile, so this answers true without looking at the hand. That is also why
// nobody can draw, pass or block before the opening tile is laid.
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

// Rebuilds the line as it stood after its first `count` tiles; a larger count gives the whole
// line.
std::vector<LaidTile> Match::LineAsOf(std::size_t count) const {
    count = std::min(count, _board.size());
    const auto shown = _board.begin() + static_cast<std::ptrdiff_t>(count);
    // A later tile changed only the tile it joined (its sides and open end), so a line played here is
    // laid again from its start; a given line is kept as it was given.
    const auto end = _joinedAt.begin() + static_cast<std::ptrdiff_t>(count);
    if (count == _board.size() || std::find(_joinedAt.begin(), end, kGivenTile) != end) {
        return {_board.begin(), shown};
    }
    std::vector<LaidTile> line;
    line.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Uses the same neighbour and the same folding as Play did, so the tiles come out where
        // they lay then. The -1 recorded for the opening tile is not used, because the line is
        // still empty at that point.
        LayOn(line, _board[i].tile, _joinedAt[i], true);
    }
    return line;
}

// A lone tile counts all its pips instead of going through the open end sum; OpenEndsAfter treats
// an opening tile the same way.
std::int32_t Match::OpenEndsShown(std::size_t count) const {
    const std::vector<LaidTile> line = LineAsOf(count);
    return line.size() == 1 ? line.front().pips.Total() : RuleBook::OpenEndTotal(line);
}

// The worth of one tile left in the other hand. Added up over that hand it must equal OutPoints,
// since EndOnEmptyHand announces the total first and then pays it out tile by tile.
std::int32_t Match::BonusWorth(std::int32_t tile) const {
    if (_rules.outScoring != OutScoring::PipsLeft) {
        return kPointsPerBonusTile;
    }
    return IsTile(tile) ? PipsOf(tile).Total() : 0;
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

// Gathers what one side may know. Its own hand comes with tile numbers, but unseen tiles are given
// by pips only, and the other hand and the boneyard only by their sizes.
SeenTable Match::SeenBy(Owner side) const {
    SeenTable table;
    table.side = side;
    table.turn = _turn;
    table.handTiles = Hand(side);
    std::vector<bool> seen(_tileSet.size(), false);
    for (const std::int32_t tile : table.handTiles) {
        table.hand.push_back(PipsOf(tile));
        seen[static_cast<std::size_t>(tile)] = true;
    }
    table.board = _board;
    for (std::size_t i = 0; i < _board.size(); ++i) {
        seen[static_cast<std::size_t>(_board[i].tile)] = true;
        if (RuleBook::IsOpen(_board[i])) {
            // `open` and `openPositions` grow together: entry i of one gives the line position of
            // entry i of the other.
            table.open.push_back(_board[i]);
            table.openPositions.push_back(static_cast<std::int32_t>(i));
        }
    }
    // What left the game (a thinned hand) is unseen too: the side cannot tell it from the boneyard.
    for (std::size_t tile = 0; tile < seen.size(); ++tile) {
        if (!seen[tile]) {
            table.unseen.push_back(_tileSet[tile]);
        }
    }
    // In pip order: the numbering of the set must not hint at where a tile is.
    std::sort(table.unseen.begin(), table.unseen.end(),
              [](Pips a, Pips b) { return a.up != b.up ? a.up < b.up : a.down < b.down; });
    table.opponentHandSize = static_cast<int>(Hand(Other(side)).size());
    table.opponentMissing = KnownMissing(Other(side));
    for (const std::int32_t tile : PassedOver(Other(side))) {
        // PassedOver leaves out laid tiles only, so it can name tiles this side holds itself;
        // those are dropped because the opponent cannot have them.
        if (!seen[static_cast<std::size_t>(tile)]) {
            table.opponentPassedOver.push_back(_tileSet[static_cast<std::size_t>(tile)]);
        }
    }
    table.opponentMoves = MovesSinceDraw(Other(side));
    table.boneyardCount = static_cast<int>(_boneyard.size());
    table.ownScore = Score(side);
    table.opponentScore = Score(Other(side));
    table.target = _target;
    table.rules = _rules;
    return table;
}

// The order of the tests picks the reason given. A won match also has its game over, so the match
// must be asked about first or the caller would hear only that the game ended.
Refusal Match::CheckMover(Owner owner) const {
    if (MatchOver()) {
        return Refusal::MatchOver;
    }
    if (_gameOver) {
        return Refusal::GameOver;
    }
    if (owner != _turn) {
        return Refusal::NotYourTurn;
    }
    return Refusal::None;
}

Refusal Match::CheckPlay(Owner owner, std::int32_t tile, std::int32_t boardPosition) const {
    if (const Refusal mover = CheckMover(owner); mover != Refusal::None) {
        return mover;
    }
    if (!InHand(owner, tile)) {
        return Refusal::NotInHand;
    }
    // The opening tile joins nothing, so any position is accepted for it.
    if (!_board.empty() && !JoinAt(tile, boardPosition).allowed) {
        return Refusal::NoMatchingEnd;
    }
    return Refusal::None;
}

Refusal Match::CheckPlayAnywhere(Owner owner, std::int32_t tile) const {
    if (const Refusal mover = CheckMover(owner); mover != Refusal::None) {
        return mover;
    }
    if (!InHand(owner, tile)) {
        return Refusal::NotInHand;
    }
    return LegalJoins(tile).empty() ? Refusal::NoMatchingEnd : Refusal::None;
}

// Drawing is allowed only while nothing in the hand fits. The readings depend on this: a draw
// proves that the hand misses every number that would have fitted.
Refusal Match::CheckDraw(Owner owner, std::int32_t tile) const {
    if (const Refusal mover = CheckMover(owner); mover != Refusal::None) {
        return mover;
    }
    if (!_rules.drawFromBoneyard) {
        return Refusal::NoDrawing;
    }
    if (CanPlay(owner)) {
        return Refusal::TileFits;
    }
    if (_boneyard.empty()) {
        return Refusal::BoneyardEmpty;
    }
    // A negative tile asks whether drawing is allowed at all, without naming a tile; Draw itself
    // needs a real one.
    if (tile >= 0 && std::find(_boneyard.begin(), _boneyard.end(), tile) == _boneyard.end()) {
        return Refusal::NotInBoneyard;
    }
    return Refusal::None;
}

// Asks about the side to move, so the mover check can fail only because the game or match has
// ended. That side must have no tile that fits, and where the rules allow drawing the boneyard
// must be used up; the other hand is not looked at.
Refusal Match::CheckBlock() const {
    if (const Refusal mover = CheckMover(_turn); mover != Refusal::None) {
        return mover;
    }
    if (CanPlay(_turn)) {
        return Refusal::TileFits;
    }
    if (_rules.drawFromBoneyard && !_boneyard.empty()) {
        return Refusal::BoneyardNotEmpty;
    }
    return Refusal::None;
}

// Beyond the passing rule itself, the conditions are those of CheckBlock, which lets the second
// pass in a row go straight on to Block.
Refusal Match::CheckPass(Owner owner) const {
    if (const Refusal mover = CheckMover(owner); mover != Refusal::None) {
        return mover;
    }
    if (!_rules.stuckPlayerPasses) {
        return Refusal::NoPassing;
    }
    if (CanPlay(owner)) {
        return Refusal::TileFits;
    }
    if (_rules.drawFromBoneyard && !_boneyard.empty()) {
        return Refusal::BoneyardNotEmpty;
    }
    return Refusal::None;
}

// Adds a tile to `board`, which may be the real line or a copy. The position is not checked here,
// so the caller must already know that the join is allowed. `follow` lets the line turn at the
// table's edge: Play, WouldLay and LineAsOf ask for it, while the two trials for points and open
// ends do not.
void Match::LayOn(std::vector<LaidTile>& board, std::int32_t tile, std::int32_t boardPosition,
                  bool follow) const {
    LaidTile played;
    played.tile = tile;
    played.pips = PipsOf(tile);
    if (board.empty()) {
        RuleBook::ApplyOpening(played);
        // Only a double that opens the game is open on all four sides.
        played.spinner = played.pips.IsDouble();
    } else {
        LaidTile& joined = board[static_cast<std::size_t>(boardPosition)];
        const Join join = RuleBook::Find(played.pips, joined);
        RuleBook::Apply(join, played, joined);
        // Place puts the tile straight on and clears its bend, and Fold starts from that spot, so
        // Fold has to come second.
        LineLayout::Place(join, joined, played, _line);
        if (follow) {
            LineLayout::Fold(joined, played, _line, board);
        }
    }
    // Added last for two reasons: growing the vector may move its tiles and leave `joined`
    // dangling, and Fold would find the new tile lying over itself if it were already in the line.
    board.push_back(played);
}

// Shows how and where a tile would lie. Only the fit is checked, not the turn or whose hand holds
// the tile; without a fit there is no result.
std::optional<LaidTile> Match::WouldLay(std::int32_t tile, std::int32_t boardPosition) const {
    if (!IsTile(tile) || (!_board.empty() && !JoinAt(tile, boardPosition).allowed)) {
        return std::nullopt;
    }
    std::vector<LaidTile> board = _board;
    LayOn(board, tile, boardPosition, true);
    return board.back();
}

// Foretells what Play would award. A refused move gives 0, the same as a legal move that scores
// nothing.
std::int32_t Match::PointsFor(Owner owner, std::int32_t tile, std::int32_t boardPosition) const {
    if (CheckPlay(owner, tile, boardPosition) != Refusal::None) {
        return 0;
    }
    std::vector<LaidTile> board = _board;
    LayOn(board, tile, boardPosition, false);
    // The tile is still in the hand here, so a size of 1 means this move would empty it.
    return Hand(owner).size() == 1 ? OutPoints(owner, board) : _rules.MovePoints(board);
}

// The points for going out. `board` matters only under LastTile and must already hold the last
// tile; the other two ways of scoring count the opponent's hand.
std::int32_t Match::OutPoints(Owner owner, std::span<const LaidTile> board) const {
    switch (_rules.outScoring) {
        case OutScoring::FivePerTile:
            return kPointsPerBonusTile * static_cast<std::int32_t>(Hand(Other(owner)).size());
        case OutScoring::PipsLeft:
            return PipsInHand(Other(owner));
        case OutScoring::LastTile:
            return _rules.MovePoints(board) + _rules.lastTilePoints;
    }
    return 0;
}

// A refused move gives the total of the line as it stands.
std::int32_t Match::OpenEndsAfter(Owner owner, std::int32_t tile, std::int32_t boardPosition) const {
    if (CheckPlay(owner, tile, boardPosition) != Refusal::None) {
        return RuleBook::OpenEndTotal(_board);
    }
    if (_board.empty()) {
        return PipsOf(tile).Total();
    }
    std::vector<LaidTile> board = _board;
    LayOn(board, tile, boardPosition, false);
    return RuleBook::OpenEndTotal(board);
}

// Carries out a move. The reading is taken before the line changes, the points are worked out
// after it, and the turn passes last; an emptied hand takes its own way out through
// EndOnEmptyHand.
Verdict Match::Play(Owner owner, std::int32_t tile, std::int32_t boardPosition) {
    if (const Refusal refusal = CheckPlay(owner, tile, boardPosition); refusal != Refusal::None) {
        return {refusal};
    }
    // The opening tile joins nothing: whatever position was passed, it is the first in the line.
    if (_board.empty()) {
        boardPosition = 0;
    }
    std::vector<std::int32_t>& hand = HandOf(owner);
    // What the move is made on, kept for PassedOver; the points follow once they are known.
    const bool readMove = _keepReadings && !_board.empty() && hand.size() > 1;
    // Opening moves are not recorded, having no open tiles to choose between, and neither is a
    // hand's last tile, which left no choice.
    if (readMove) {
        MoveReading reading;
        reading.tile = tile;
        reading.otherHandSize = static_cast<int>(Hand(Other(owner)).size());
        for (std::size_t i = 0; i < _board.size(); ++i) {
            const LaidTile& laid = _board[i];
            reading.laid.push_back(laid.tile);
            if (RuleBook::IsOpen(laid)) {
                if (static_cast<std::int32_t>(i) == boardPosition) {
                    // The place among the open tiles, not in the line: if line positions 0 and 2
                    // are open and the tile joins position 2, openIndex is 1.
                    reading.openIndex = static_cast<int>(reading.openBefore.size());
                }
                reading.openBefore.push_back(laid);
            }
        }
        MovesOf(owner).push_back(std::move(reading));
    }
    // Must come before LayOn, while an empty line still shows that this is the opening tile.
    _joinedAt.push_back(_board.empty() ? -1 : boardPosition);
    LayOn(_board, tile, boardPosition, true);
    hand.erase(std::find(hand.begin(), hand.end(), tile));
    ++_moves;
    NoteTurnEnd(owner);
    Emit(MatchEventKind::TilePlayed, owner, tile, boardPosition);

    _passesInRow = 0;
    if (hand.empty()) {
        EndOnEmptyHand(owner, tile, boardPosition);
        return {};
    }
    const std::int32_t points = _rules.MovePoints(_board);
    if (readMove) {
        // Still the entry added above: nothing in between touches the recorded moves.
        MovesOf(owner).back().points = points;
    }
    if (points > 0) {
        AddPoints(owner, points);
        Emit(MatchEventKind::PointsScored, owner, tile, boardPosition, points);
    }
    EndTurn(owner);
    return {};
}

void Match::EndOnEmptyHand(Owner owner, std::int32_t tile, std::int32_t boardPosition) {
    // The turn is not passed on here. Points are added for the whole hand before the win is
    // checked, so every BonusTile event comes before MatchWon.
    const std::vector<std::int32_t>& counted = Hand(Other(owner));
    switch (_rules.outScoring) {
        case OutScoring::FivePerTile:
        case OutScoring::PipsLeft:
            // The tile that empties a hand is not scored: the other hand is counted instead, tile by tile.
            Emit(MatchEventKind::Domino, owner, -1, -1, OutPoints(owner, _board));
            // The Domino event above only announces the total; the score grows here, tile by tile.
            // Adding both up would count the points twice.
            for (const std::int32_t left : counted) {
                const std::int32_t worth = BonusWorth(left);
                AddPoints(owner, worth);
                Emit(MatchEventKind::BonusTile, owner, left, -1, worth);
            }
            break;
        case OutScoring::LastTile: {
            // The last tile scores its open ends like any other, and the extra point for going out.
            const std::int32_t points = _rules.MovePoints(_board);
            if (points > 0) {
                AddPoints(owner, points);
                Emit(MatchEventKind::PointsScored, owner, tile, boardPosition, points);
            }
            AddPoints(owner, _rules.lastTilePoints);
            Emit(MatchEventKind::Domino, owner, -1, -1, _rules.lastTilePoints);
            break;
        }
    }
    _gameOver = true;
    CheckWin(owner);
}

// The winner is set once, so later points cannot change it or announce it again.
void Match::CheckWin(Owner owner) {
    // Reaching the target exactly is not enough; one point more wins.
    if (!_winner.has_value() && Score(owner) > _target) {
        _winner = owner;
        _gameOver = true;
        Emit(MatchEventKind::MatchWon, owner);
    }
}

// Only the mover can have gained points, so only that score is checked. The turn has already
// changed when MatchWon is recorded.
void Match::EndTurn(Owner mover) {
    _turn = Other(mover);
    CheckWin(mover);
}

// Takes a named tile from the boneyard. The turn stays with the same player, who may draw again
// until something fits.
Verdict Match::Draw(Owner owner, std::int32_t tile) {
    if (const Refusal refusal = CheckDraw(owner, tile); refusal != Refusal::None) {
        return {refusal};
    }
    if (tile < 0) {
        return {Refusal::NotInBoneyard};
    }
    // Has to read the hand's gaps before the new tile joins it, because that tile may well fit.
    NoteDraw(owner);
    _boneyard.erase(std::find(_boneyard.begin(), _boneyard.end(), tile));
    HandOf(owner).push_back(tile);
    Emit(MatchEventKind::TileDrawn, owner, tile);
    return {};
}

// Removes a tile from the game without a turn check, an event or an end to the game if the hand
// runs empty. The tile goes to no pile, so SeenBy counts it as unseen.
bool Match::TakeOut(Owner owner, std::int32_t tile) {
    std::vector<std::int32_t>& hand = HandOf(owner);
    const auto it = std::find(hand.begin(), hand.end(), tile);
    if (it == hand.end()) {
        return false;
    }
    hand.erase(it);
    return true;
}

// Ends a stuck game. Unless the rules count hands, or if both hands weigh the same, nobody scores.
Verdict Match::Block() {
    if (const Refusal refusal = CheckBlock(); refusal != Refusal::None) {
        return {refusal};
    }
    _gameOver = true;
    Emit(MatchEventKind::GameBlocked, _turn);
    if (_rules.blockedGameCountsHands) {
        const std::int32_t player1 = PipsInHand(Owner::Player1);
        const std::int32_t player2 = PipsInHand(Owner::Player2);
        if (player1 != player2) {
            const Owner lighter = player1 < player2 ? Owner::Player1 : Owner::Player2;
            // The lighter hand earns the whole weight of the heavier one, not the difference: 12
            // pips against 30 earn 30.
            const std::int32_t points = std::max(player1, player2);
            AddPoints(lighter, points);
            Emit(MatchEventKind::HandsCounted, lighter, -1, -1, points);
            CheckWin(lighter);
        }
    }
    return {};
}

Verdict Match::Pass(Owner owner) {
    if (const Refusal refusal = CheckPass(owner); refusal != Refusal::None) {
        return {refusal};
    }
    // A pass shows what a draw shows, and no tile comes in: tiles drawn before it in this turn are known
    // only to miss this turn's numbers, as after any turn of several draws.
    if (_keepReadings) {
        DrawReading& reading = ReadingOf(owner);
        // Even a single draw replaces the old knowledge here, unlike in NoteTurnEnd, because the
        // drawn tile was not played and is still in the hand.
        if (reading.drawsThisTurn > 0) {
            reading.missing = reading.thisTurn;
        } else {
            reading.missing |= NumbersThatFit();
        }
        reading.drawsThisTurn = 0;
        reading.thisTurn = 0;
    }
    Emit(MatchEventKind::Passed, owner);
    // Play sets this count back to 0, so 2 means both sides passed one after the other. The turn
    // has not moved yet, so Block looks at the same stuck hand CheckPass just accepted and cannot
    // refuse.
    if (++_passesInRow >= 2) {
        return Block();
    }
    _turn = Other(owner);
    return {};
}

// Stops play without naming a winner or recording an event.
void Match::EndOnTime() {
    _timedOut = true;
    _gameOver = true;
}

// A bit mask: bit n set means the hand holds no tile with n pips on it. A value of 72, bits 3 and
// 6, says there is no 3 and no 6.
std::uint32_t Match::KnownMissing(Owner owner) const {
    return _readings[owner == Owner::Player1 ? 0 : 1].missing;
}

Match::DrawReading& Match::ReadingOf(Owner owner) {
    return _readings[owner == Owner::Player1 ? 0 : 1];
}

// Lists tiles the player probably did not hold: for at least one recorded move, each would have
// scored more than the tile played. The tiles are tried against the open ends of that moment, and
// only moves since the player's last draw are on record.
std::vector<std::int32_t> Match::PassedOver(Owner owner) const {
    std::vector<std::int32_t> tiles;
    const std::vector<MoveReading>& moves = _moveReadings[owner == Owner::Player1 ? 0 : 1];
    if (moves.empty()) {
        return tiles;
    }
    std::vector<bool> laid(_tileSet.size(), false);
    for (const LaidTile& tile : _board) {
        laid[static_cast<std::size_t>(tile.tile)] = true;
    }
    std::vector<LaidTile> after;
    for (std::size_t tile = 0; tile < _tileSet.size(); ++tile) {
        if (laid[tile]) {
            continue;
        }
        const Pips pips = _tileSet[tile];
        const bool scoresMore = std::any_of(moves.begin(), moves.end(), [&](const MoveReading& move) {
            for (std::size_t o = 0; o < move.openBefore.size(); ++o) {
                const Join join = RuleBook::Find(pips, move.openBefore[o]);
                if (!join.allowed) {
                    continue;
                }
                // Apply changes the tile that is joined, so each trial starts from a fresh copy of
                // the open tiles.
                after.assign(move.openBefore.begin(), move.openBefore.end());
                LaidTile played;
                played.pips = pips;
                RuleBook::Apply(join, played, after[o]);
                after.push_back(played);
                // Equal points tell nothing about the hand, so only a better score counts.
                if (_rules.MovePoints(after) > move.points) {
                    return true;
                }
            }
            return false;
        });
        if (scoresMore) {
            tiles.push_back(static_cast<std::int32_t>(tile));
        }
    }
    return tiles;
}

// Turns the recorded moves into pips for SeenBy. notLaid holds every tile outside the line just
// before the move, the played one included.
std::vector<SeenMove> Match::MovesSinceDraw(Owner owner) const {
    std::vector<SeenMove> seen;
    for (const MoveReading& move : _moveReadings[owner == Owner::Player1 ? 0 : 1]) {
        SeenMove shown;
        shown.openBefore = move.openBefore;
        shown.played = _tileSet[static_cast<std::size_t>(move.tile)];
        shown.openIndex = move.openIndex;
        shown.otherHandSize = move.otherHandSize;
        std::vector<bool> laid(_tileSet.size(), false);
        for (const std::int32_t tile : move.laid) {
            laid[static_cast<std::size_t>(tile)] = true;
        }
        for (std::size_t tile = 0; tile < _tileSet.size(); ++tile) {
            if (!laid[tile]) {
                shown.notLaid.push_back(_tileSet[tile]);
            }
        }
        seen.push_back(std::move(shown));
    }
    return seen;
}

// Gives the numbers a hand must lack when nothing in it fits. A number stays only if every tile
// that carries it and is not yet laid would fit: with 3 and 5 open, an unlaid 6-1 takes out 6 even
// though 6-3 fits, while 3 stays. An empty line tells nothing and gives 0.
std::uint32_t Match::NumbersThatFit() const {
    if (_board.empty()) {
        return 0;
    }
    // The mask has 32 bits; a number outside 0 to 31 is left out, as shifting by it would be
    // undefined.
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

// Before the tile comes in: nothing in the hand fitted the board as it is. The drawn tile may be one
// that earlier moves passed over, so those moves tell nothing any more.
void Match::NoteDraw(Owner owner) {
    // Done even when readings are off, so no move from before a draw is ever kept.
    MovesOf(owner).clear();
    if (!_keepReadings) {
        return;
    }
    DrawReading& reading = ReadingOf(owner);
    // The line does not change between draws of one turn, so the numbers found at the first draw
    // hold for the rest.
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
    // If 3 was known to be missing and this turn shows 5, one draw leaves both 3 and 5 known,
    // while three draws leave only 5. Without a draw nothing changes, since the hand has only lost
    // a tile.
    if (reading.drawsThisTurn == 1) {
        reading.missing |= reading.thisTurn;
    } else if (reading.drawsThisTurn > 1) {
        reading.missing = reading.thisTurn;
    }
    reading.drawsThisTurn = 0;
    reading.thisTurn = 0;
}

// Takes up a game from a given position. Every tile is checked before anything changes. The counts
// of games and moves stay as they are, and no event is recorded.
bool Match::ResumeGame(std::span<const LaidTile> board, std::span<const std::int32_t> player1,
                       std::span<const std::int32_t> player2, std::span<const std::int32_t> boneyard,
                       Owner toMove, std::int32_t player1Score, std::int32_t player2Score) {
    std::vector<bool> seen(_tileSet.size(), false);
    // Holds `seen` by reference, so the copies std::all_of makes still mark the same list, and a
    // tile repeated across line, hands and boneyard is caught.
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
    // How these tiles were joined is not known, so they are marked as given and LineAsOf copies
    // them instead of laying them again.
    _joinedAt.assign(_board.size(), kGivenTile);
    _player1Hand.assign(player1.begin(), player1.end());
    _player2Hand.assign(player2.begin(), player2.end());
    _boneyard.assign(boneyard.begin(), boneyard.end());
    _player1Score = player1Score;
    _player2Score = player2Score;
    _turn = toMove;
    _gameOver = false;
    _winner.reset();
    _timedOut = false;
    _passesInRow = 0;
    _readings[0] = {};
    _readings[1] = {};
    _moveReadings[0].clear();
    _moveReadings[1].clear();
    return true;
}

// Does not check for a win; callers do that once all the points of a move are in.
void Match::AddPoints(Owner owner, std::int32_t points) {
    (owner == Owner::Player1 ? _player1Score : _player2Score) += points;
}

// Events are appended as things happen, so their order tells the story of a move: the tile played,
// then its points, then a match won.
void Match::Emit(MatchEventKind kind, Owner who, std::int32_t tile, std::int32_t boardPosition,
                 std::int32_t points) {
    _events.push_back({kind, who, tile, boardPosition, points});
}

}  // namespace VornTemplates::Domino::Model
