/*
 * Books one finished match into a level's counts, best score and win streak.
 */
#include "domino/model/match/LevelRecord.h"

#include <algorithm>
#include <limits>

namespace VornTemplates::Domino::Model {

namespace {
void CountOne(int& count) {
    if (count < std::numeric_limits<int>::max()) {
        ++count;
    }
}
}  // namespace

void LevelRecord::Add(MatchOutcome outcome, int finalScore) {
    CountOne(played);
    bestScore = std::max(bestScore, finalScore);
    switch (outcome) {
        case MatchOutcome::Won:
            CountOne(won);
            CountOne(currentStreak);
            bestStreak = std::max(bestStreak, currentStreak);
            // A win leaves here; both kinds of loss fall through to the streak reset below.
            return;
        case MatchOutcome::LostOnTime:
            CountOne(lostOnTime);
            break;
        case MatchOutcome::Lost:
            break;
    }
    currentStreak = 0;
}

int LevelRecord::LostOnPoints() const {
    // The fields are public and may be filled from elsewhere, so the floor keeps mismatched counts
    // from giving a negative number.
    return std::max(0, played - won - lostOnTime);
}

}  // namespace VornTemplates::Domino::Model
