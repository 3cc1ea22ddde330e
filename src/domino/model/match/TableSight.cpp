/*
 * Gathers what one player may see of a match into a view, and turns the choice made on that view
 * back into match terms. Look refills the vectors and points the view at them; BoardPositionOf and
 * TileOf then translate the choice's two indexes. Both need the match unchanged since that look,
 * because the indexes follow the hand and the open tiles as they were then.
 */
#include "domino/model/match/TableSight.h"

#include <algorithm>

#include "domino/model/match/RuleBook.h"

namespace VornTemplates::Domino::Model {

namespace {
Owner Other(Owner owner) {
    return owner == Owner::Player1 ? Owner::Player2 : Owner::Player1;
}
}  // namespace

const TableView& TableSight::Look(const Match& match, Owner player) {
    const Owner other = Other(player);
    _hand.clear();
    _open.clear();
    _openPositions.clear();
    _unseen.clear();
    for (const std::int32_t tile : match.Hand(player)) {
        _hand.push_back(match.PipsOf(tile));
    }
    const std::vector<LaidTile>& board = match.Board();
    for (std::size_t i = 0; i < board.size(); ++i) {
        if (RuleBook::IsOpen(board[i])) {
            _open.push_back(board[i]);
            _openPositions.push_back(static_cast<std::int32_t>(i));
        }
    }
    // Marked pile by pile, read out in the tile set's order: the piles' own orders stay hidden.
    _hidden.assign(match.TileSet().size(), false);
    for (const std::vector<std::int32_t>* pile : {&match.Hand(other), &match.Boneyard()}) {
        for (const std::int32_t tile : *pile) {
            _hidden[static_cast<std::size_t>(tile)] = true;
        }
    }
    for (std::size_t tile = 0; tile < _hidden.size(); ++tile) {
        if (_hidden[tile]) {
            _unseen.push_back(match.TileSet()[tile]);
        }
    }
    _view = {};
    // The spans are taken only now that the vectors are full, since a later push_back could move
    // the storage under them.
    _view.hand = _hand;
    _view.open = _open;
    _view.boardEmpty = board.empty();
    _view.unseen = _unseen;
    _view.opponentHandSize = static_cast<int>(match.Hand(other).size());
    _view.opponentMissing = match.KnownMissing(other);
    _view.ownScore = match.Score(player);
    _view.opponentScore = match.Score(other);
    _view.target = match.Target();
    return _view;
}

std::int32_t TableSight::BoardPositionOf(const ComputerChoice& choice) const {
    // An opening tile's -1 and an index past the open list both give 0.
    if (choice.openIndex < 0 || static_cast<std::size_t>(choice.openIndex) >= _openPositions.size()) {
        return 0;
    }
    return _openPositions[static_cast<std::size_t>(choice.openIndex)];
}

// Reads the hand from the match itself, which works because Look copied it in the same order. The
// result is -1 when the choice plays nothing or its index lies outside the hand.
std::int32_t TableSight::TileOf(const Match& match, Owner player, const ComputerChoice& choice) const {
    const std::vector<std::int32_t>& hand = match.Hand(player);
    if (choice.handIndex < 0 || static_cast<std::size_t>(choice.handIndex) >= hand.size()) {
        return -1;
    }
    return hand[static_cast<std::size_t>(choice.handIndex)];
}

}  // namespace VornTemplates::Domino::Model
