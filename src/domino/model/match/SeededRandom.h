#pragma once

#include <cstdint>

#include "domino/model/match/IRandomSource.h"

namespace VornTemplates::Domino::Model {

// A small, fast generator (split-mix 64) with a fixed sequence for each seed, on every platform, so
// that a self-play run can be repeated exactly.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    std::int32_t Below(std::int32_t count) override;

private:
    std::uint64_t _state;
};

}  // namespace VornTemplates::Domino::Model
