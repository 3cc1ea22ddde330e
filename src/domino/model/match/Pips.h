#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// The two pip values of a tile, as the rules see it: nothing but numbers.
struct Pips {
    std::int32_t up = 0;
    std::int32_t down = 0;

    bool IsDouble() const { return up == down; }
    std::int32_t Total() const { return up + down; }
    friend bool operator==(const Pips&, const Pips&) = default;
};

}  // namespace VornTemplates::Domino::Model
