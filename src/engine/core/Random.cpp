#include "engine/core/Random.h"

#include <chrono>
#include <cstdint>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Twice the generator's width, for the product below (a compiler extension, hence the keyword).
__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using): the keyword needs typedef

std::mt19937_64& State() {
    return Runtime::Current().RandomGenerator();
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The generator's 64 bits mapped onto the range by multiplying and keeping the high half, drawing
    // again in the rare case that would favour some values (Lemire's method). Written here rather than
    // left to std::uniform_int_distribution, whose method differs from one standard library to the
    // next, so that the desktop and the browser builds deal the same game for the same seed; the
    // desktop's library uses this very method, so its games are what they were.
    const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::mt19937_64& generator = State();
    Wide product = static_cast<Wide>(generator()) * range;
    auto low = static_cast<std::uint64_t>(product);
    if (low < range) {
        const std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) {
            product = static_cast<Wide>(generator()) * range;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 64));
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
