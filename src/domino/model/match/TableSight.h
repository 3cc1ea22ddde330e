#pragma once

#include <cstdint>
#include <vector>

#include "domino/model/Owner.h"
#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/Pips.h"
#include "domino/model/match/TableView.h"

namespace VornTemplates::Domino::Model {

// The table as one player sees it on its turn, gathered from the match: its own hand in hand order, the
// open tiles in board order, and the tiles it has not seen in the order of the tile set, so that nothing
// says which of them are in the other hand and which in the boneyard. The view points into this
// object's storage and stays good until the next look.
class TableSight {
public:
    const TableView& Look(const Match& match, Owner player);

    // Where a choice made on the last look is played: the open tile's place in the line of play (0 for
    // the opening tile), and the tile's number in the player's hand.
    std::int32_t BoardPositionOf(const ComputerChoice& choice) const;
    std::int32_t TileOf(const Match& match, Owner player, const ComputerChoice& choice) const;

private:
    TableView _view;
    std::vector<Pips> _hand;
    std::vector<LaidTile> _open;
    std::vector<std::int32_t> _openPositions;
    std::vector<Pips> _unseen;
    std::vector<bool> _hidden;
};

}  // namespace VornTemplates::Domino::Model
