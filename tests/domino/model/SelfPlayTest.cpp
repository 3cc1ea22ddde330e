/*
 * Plays seeded matches between two computer players on a double-six set and checks what must hold
 * whatever the exact results are. One test compares the totals of whole runs; the other calls
 * PlayMatch itself, so that it can look at each match as it ends.
 */
#include "domino/model/match/SelfPlay.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

SelfPlayTotals PlaySeeded(std::uint64_t seed, Difficulty p1, Difficulty p2, int matches) {
    SelfPlaySettings settings;
    settings.matches = matches;
    settings.seed = seed;
    settings.player1 = p1;
    settings.player2 = p2;
    return SelfPlay(DoubleSix(), settings).Run();
}

TEST(SelfPlayTest, TheSameSeedPlaysTheSameMatches) {
    const SelfPlayTotals a = PlaySeeded(7, Difficulty::Normal, Difficulty::Normal, 50);
    const SelfPlayTotals b = PlaySeeded(7, Difficulty::Normal, Difficulty::Normal, 50);
    const SelfPlayTotals c = PlaySeeded(8, Difficulty::Normal, Difficulty::Normal, 50);
    EXPECT_EQ(a.player1Wins, b.player1Wins);
    EXPECT_EQ(a.player1Points, b.player1Points);
    EXPECT_EQ(a.moves, b.moves);
    EXPECT_EQ(a.games, b.games);
    // Without this check, a run that ignored its seed would pass all the comparisons above.
    EXPECT_NE(a.moves, c.moves);
}

TEST(SelfPlayTest, EveryMatchEndsWithAWinnerPastTheTarget) {
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(DifficultyName(level));
        SelfPlaySettings settings;
        settings.seed = 3;
        settings.player1 = level;
        // One object plays all twenty matches, so each must start properly after the one before.
        SelfPlay play(DoubleSix(), settings);
        for (int i = 0; i < 20; ++i) {
            const std::optional<Owner> winner = play.PlayMatch();
            ASSERT_TRUE(winner.has_value());
            // Strictly above: a winner standing exactly on the target would fail here.
            EXPECT_GT(play.CurrentMatch().Score(*winner), Match::kDefaultTarget);
            EXPECT_GE(play.CurrentMatch().Moves(), play.CurrentMatch().Games());
        }
    }
}

}  // namespace
