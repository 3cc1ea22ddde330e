#pragma once

// The rule tables of where a tile may join a laid tile and how it then lies: the spinner's four sides,
// then each facing's two sides. The match's tests ask them of the match; the validator's tests ask the
// same rows through the board pieces, so both read one table.

#include <ostream>
#include <vector>

#include "domino/model/match/DirTileUsed.h"
#include "domino/model/match/LineLayout.h"
#include "domino/model/match/TileFacing.h"

namespace JoinRuleRows {

// With tiles 1 long and 0.5 wide, a tile across the line sits L - S/2 = 0.75 from the one it joins.
constexpr float kFlip = 0.75f;

struct Row {
    const char* label;
    bool spinner;  // the laid tile is the double that opened the game
    int boardUp, boardDown;
    VornTemplates::Domino::Model::TileFacing boardFacing;
    std::vector<VornTemplates::Domino::Model::DirTileUsed> alreadyUsed;
    int up, down;  // the played tile
    // Where the played tile lies, from the laid tile's place.
    VornTemplates::Domino::Model::BoardPoint anchor;
    VornTemplates::Domino::Model::TileFacing facing;
    VornTemplates::Domino::Model::DirTileUsed boardUsed;
    VornTemplates::Domino::Model::DirTileUsed interactUsed;
};

std::ostream& operator<<(std::ostream& out, const Row& row);

// Every row of both tables.
const std::vector<Row>& Rows();

}  // namespace JoinRuleRows
