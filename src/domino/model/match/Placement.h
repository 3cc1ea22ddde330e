#pragma once

#include <cstdint>

#include "domino/model/match/Join.h"

namespace VornTemplates::Domino::Model {

// One legal place for a tile: the laid tile it joins (its place in the line of play; -1 for the
// opening tile of a game, which joins nothing) and the rule book's answer for that join.
struct Placement {
    std::int32_t boardPosition = -1;
    Join join;

    bool Opens() const { return boardPosition < 0; }
};

}  // namespace VornTemplates::Domino::Model
