#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The current runtime's uniform generator (every runtime has its own, seeded from the clock), so a
// run with --seed is repeatable and a test's draws do not depend on the tests before it. Needs a
// runtime.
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
    static std::uint64_t ClockSeed();
    static std::mt19937_64& Generator();
};

}  // namespace Engine
