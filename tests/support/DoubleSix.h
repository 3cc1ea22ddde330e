#pragma once

#include <vector>

#include "domino/model/match/Pips.h"

// The 28 tiles of a double six, numbered 0 (0|0) to 27 (6|6) as the shipped set numbers them.
inline std::vector<VornTemplates::Domino::Model::Pips> DoubleSix() {
    std::vector<VornTemplates::Domino::Model::Pips> set;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            set.push_back({a, b});
        }
    }
    return set;
}
