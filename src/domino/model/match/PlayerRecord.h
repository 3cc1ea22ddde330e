#pragma once

#include <array>

#include "domino/model/match/Difficulty.h"
#include "domino/model/match/LevelRecord.h"

namespace VornTemplates::Domino::Model {

// The human's record against the computer, kept apart for each level: a win at Easy says nothing
// about Hard, and a streak at one level is not broken by a loss at another.
class PlayerRecord {
public:
    static constexpr std::array<Difficulty, 4> kLevels{Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                                                       Difficulty::Expert};

    const LevelRecord& At(Difficulty level) const;
    LevelRecord& At(Difficulty level);
    void Add(Difficulty level, MatchOutcome outcome, int finalScore);

    bool operator==(const PlayerRecord&) const = default;

private:
    std::array<LevelRecord, kLevels.size()> _levels{};
};

}  // namespace VornTemplates::Domino::Model
