#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one global uniform generator. Seeded from the clock unless a seed is given, so that a run with
// --seed is repeatable.
class Random {
public:
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static void Seed(std::uint64_t seed);
    static void SeedFromClock();
    static std::mt19937_64& Generator();
};

}  // namespace Engine
