#pragma once

#include "domino/model/match/MatchOutcome.h"

namespace VornTemplates::Domino::Model {

// The human's figures at one level of the computer. Counts stop at the largest int rather than wrap.
struct LevelRecord {
    int played = 0;
    int won = 0;
    int lostOnTime = 0;
    // The most points the human ended a match with, won or lost.
    int bestScore = 0;
    // Wins in a row up to the last match; any loss, on time or on points, ends a streak.
    int currentStreak = 0;
    int bestStreak = 0;

    // One more finished match with the human's final score.
    void Add(MatchOutcome outcome, int finalScore);
    // Matches lost on points: whatever was played and neither won nor lost on time.
    int LostOnPoints() const;

    bool operator==(const LevelRecord&) const = default;
};

}  // namespace VornTemplates::Domino::Model
