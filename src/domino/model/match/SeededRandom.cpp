#include "domino/model/match/SeededRandom.h"

namespace VornTemplates::Domino::Model {

std::uint64_t SeededRandom::Next() {
    _state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int32_t SeededRandom::Below(std::int32_t count) {
    if (count < 2) {
        return 0;
    }
    // The high 32 bits scaled to the range: unbiased enough for a few dozen choices, and branch-free.
    const std::uint64_t high = Next() >> 32;
    return static_cast<std::int32_t>((high * static_cast<std::uint64_t>(count)) >> 32);
}

}  // namespace VornTemplates::Domino::Model
