/*
 * Feeds short lists of match results into a LevelRecord and compares the whole record with an
 * expected one. Ordinary sequences come first, then counters that already stand at the int limit,
 * then a PlayerRecord that holds one LevelRecord for each difficulty. The order of the Add calls
 * matters, because a streak depends on what came just before.
 */
#include "domino/model/match/PlayerRecord.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VornTemplates::Domino::Model;

constexpr MatchOutcome W = MatchOutcome::Won;
constexpr MatchOutcome L = MatchOutcome::Lost;
constexpr MatchOutcome T = MatchOutcome::LostOnTime;

// Spells out a record for the failure message, with the fields in the same order as the brace
// lists in the cases.
std::string Describe(const LevelRecord& r) {
    return "played " + std::to_string(r.played) + " won " + std::to_string(r.won) + " on time " +
           std::to_string(r.lostOnTime) + " best " + std::to_string(r.bestScore) + " streak " +
           std::to_string(r.currentStreak) + " best streak " + std::to_string(r.bestStreak);
}

TEST(LevelRecordTest, SequencesOfMatchesGiveTheirCountsStreaksAndBestScore) {
    struct Case {
        const char* what;
        std::vector<std::pair<MatchOutcome, int>> matches;
        LevelRecord expected;
    };
    // Take the scores 1 to 5 with a loss on the second: the streak goes 1, 0, 1, 2, 3, so it ends
    // at 3 and passes the old best of 1.
    const Case cases[] = {
        {"nothing played", {}, {}},
        {"one win", {{W, 155}}, {1, 1, 0, 155, 1, 1}},
        {"one loss on points keeps its score as the best", {{L, 90}}, {1, 0, 0, 90, 0, 0}},
        {"a loss on time counts as lost on time", {{T, 40}}, {1, 0, 1, 40, 0, 0}},
        {"three wins in a row", {{W, 151}, {W, 160}, {W, 152}}, {3, 3, 0, 160, 3, 3}},
        {"a loss ends the streak but the best streak stays",
         {{W, 151}, {W, 152}, {L, 60}},
         {3, 2, 0, 152, 0, 2}},
        {"a loss on time ends the streak too", {{W, 151}, {T, 100}, {W, 153}}, {3, 2, 1, 153, 1, 1}},
        {"a new streak that passes the old best",
         {{W, 1}, {L, 2}, {W, 3}, {W, 4}, {W, 5}},
         {5, 4, 0, 5, 3, 3}},
        {"a shorter new streak leaves the best alone",
         {{W, 151}, {W, 151}, {W, 151}, {T, 0}, {W, 151}},
         {5, 4, 1, 151, 1, 3}},
        {"the best score is the highest, not the last", {{L, 120}, {W, 155}, {L, 30}}, {3, 1, 0, 155, 0, 1}},
        {"a match ended at nought leaves the best at nought", {{T, 0}}, {1, 0, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelRecord record;
        for (const auto& [outcome, score] : c.matches) {
            record.Add(outcome, score);
        }
        EXPECT_EQ(record, c.expected) << Describe(record) << "\nexpected " << Describe(c.expected);
        // LostOnPoints is no part of the brace lists, so it is checked as what remains: a win, a
        // loss on time and a win give 3 - 2 - 1 = 0.
        EXPECT_EQ(record.LostOnPoints(), c.expected.played - c.expected.won - c.expected.lostOnTime);
    }
}

TEST(LevelRecordTest, CountsStopAtTheLargestNumberInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // One more win would overflow played, won and both streaks, which is undefined for a signed
    // int. The best score still has to rise from 10 to 20.
    LevelRecord record{kMax, kMax, 0, 10, kMax, kMax};
    record.Add(W, 20);
    EXPECT_EQ(record, (LevelRecord{kMax, kMax, 0, 20, kMax, kMax}));
    // Only the full counters stand still: lostOnTime goes from 0 to 1 and the current streak drops
    // to 0.
    record.Add(T, 5);
    EXPECT_EQ(record, (LevelRecord{kMax, kMax, 1, 20, 0, kMax}));
}

TEST(PlayerRecordTest, EachLevelKeepsItsOwnFiguresAndStreak) {
    PlayerRecord record;
    record.Add(Difficulty::Hard, W, 151);
    record.Add(Difficulty::Hard, W, 156);
    record.Add(Difficulty::Easy, L, 80);
    record.Add(Difficulty::Normal, T, 70);
    // This win follows losses at two other levels. A streak shared between levels would be 1 here,
    // not 3.
    record.Add(Difficulty::Hard, W, 152);

    EXPECT_EQ(record.At(Difficulty::Hard), (LevelRecord{3, 3, 0, 156, 3, 3}))
        << "losses at the other levels leave the Hard streak alone";
    EXPECT_EQ(record.At(Difficulty::Easy), (LevelRecord{1, 0, 0, 80, 0, 0}));
    EXPECT_EQ(record.At(Difficulty::Normal), (LevelRecord{1, 0, 1, 70, 0, 0}));
    EXPECT_NE(record, PlayerRecord{});
}

}  // namespace
