#pragma once

#include <cstdint>
#include <vector>

#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Owner.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/TableView.h"

namespace VornTemplates::Domino::Model {

// The table as one side may see it: its own hand, the whole line of play, the counts of what it cannot
// see, and the tiles it has not seen (the other hand and the boneyard together, in pip order, so that
// it cannot tell which is where). A copy: it does not change with the match.
struct SeenTable {
    Owner side = Owner::Player1;
    Owner turn = Owner::Player1;
    // The side's hand: tile numbers and their pips, in hand order.
    std::vector<std::int32_t> handTiles;
    std::vector<Pips> hand;
    std::vector<LaidTile> board;
    // The laid tiles that still have a free end, in board order, and where each lies in the line.
    std::vector<LaidTile> open;
    std::vector<std::int32_t> openPositions;
    std::vector<Pips> unseen;
    int opponentHandSize = 0;
    // Numbers the other side is known to hold none of, from its draws and passes (Match::KnownMissing).
    std::uint32_t opponentMissing = 0;
    // Unseen tiles the other side would probably have laid had it held them (Match::PassedOver).
    std::vector<Pips> opponentPassedOver;
    // The other side's moves since its last draw (Match::MovesSinceDraw).
    std::vector<SeenMove> opponentMoves;
    int boneyardCount = 0;
    std::int32_t ownScore = 0;
    std::int32_t opponentScore = 0;
    std::int32_t target = 0;
    Rules rules;

    // What a computer player reads: valid while this table lives.
    TableView View() const {
        TableView view;
        view.rules = rules;
        view.hand = hand;
        view.open = open;
        view.boardEmpty = board.empty();
        view.unseen = unseen;
        view.opponentHandSize = opponentHandSize;
        view.opponentMissing = opponentMissing;
        view.opponentPassedOver = opponentPassedOver;
        view.opponentMoves = opponentMoves;
        view.ownScore = ownScore;
        view.opponentScore = opponentScore;
        view.target = target;
        return view;
    }
};

}  // namespace VornTemplates::Domino::Model
