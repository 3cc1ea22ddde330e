#pragma once

#include <cstdint>

namespace VornTemplates::Domino::Model {

// Where the match's chance comes from: the game's own generator in play, a seeded one in self-play.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number from 0 to count - 1, each as likely; 0 when count is below 2.
    virtual std::int32_t Below(std::int32_t count) = 0;
};

}  // namespace VornTemplates::Domino::Model
