#pragma once

#include <cstdint>
#include <vector>

#include "domino/model/match/LaidTile.h"
#include "domino/model/match/Pips.h"

namespace VornTemplates::Domino::Model {

// One move a player made, as the whole table saw it: the open tiles it was made on, the tile laid and
// the open tile it joined (its place among them; -1 when it joined a tile with no free end), every tile
// not on the board yet at that moment, and how many tiles the other hand held then.
struct SeenMove {
    std::vector<LaidTile> openBefore;
    Pips played;
    int openIndex = -1;
    std::vector<Pips> notLaid;
    int otherHandSize = 0;
};

}  // namespace VornTemplates::Domino::Model
