/*
 * Takes its draws from the generator owned by the current runtime, so the integer, float and
 * direct draws all advance one shared sequence.
 */
#include "engine/core/Random.h"

#include <chrono>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
std::mt19937_64& State() {
    return Runtime::Current().RandomGenerator();
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(State());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // Draw on the closed interval so both bounds can come out.
    const double unit = static_cast<double>(State()()) / static_cast<double>(std::mt19937_64::max());
    return minInclusive + static_cast<float>(unit) * (maxInclusive - minInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint64_t seed) {
    State().seed(seed);
}

void Random::SeedFromClock() {
    State().seed(ClockSeed());
}

// Does not go through State(), because Runtime's constructor calls this before there is a current
// runtime.
std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::mt19937_64& Random::Generator() {
    return State();
}

}  // namespace Engine
