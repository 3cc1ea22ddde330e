/*
 * Plays seeded matches between two computer players on a double-six set and checks that they
 * repeat, that they end past the target, and that tiles and points obey each variant's rules. A
 * SelfPlaySettings fixes seed, levels and rules; from it SelfPlay either plays a whole batch with
 * Run, which returns totals, or one match at a time with PlayMatch, after which CurrentMatch still
 * shows the finished match. The rules test hooks into AfterEveryTurn and recomputes the points
 * from the hands and the turn's events. The last test compares whole runs with a table of recorded
 * totals, so a change to how a listed level plays shows up there.
 */
#include "domino/model/match/SelfPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// Builds a new SelfPlay for each call, so nothing carries over from one run to the next and equal
// totals can come only from equal settings. The rules stay at their defaults.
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
    // Without this check a run that ignored its seed would pass the equalities above. It relies on
    // seeds 7 and 8 giving different move totals over 50 matches.
    EXPECT_NE(a.moves, c.moves);
}

TEST(SelfPlayTest, EveryMatchEndsWithAWinnerPastTheTarget) {
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(DifficultyName(level));
        SelfPlaySettings settings;
        settings.seed = 3;
        settings.player1 = level;
        // One SelfPlay plays all 20 matches in a row, so they continue from a single seed instead
        // of repeating the first match.
        SelfPlay play(DoubleSix(), settings);
        for (int i = 0; i < 20; ++i) {
            const std::optional<Owner> winner = play.PlayMatch();
            ASSERT_TRUE(winner.has_value());
            // The winner must be strictly past the target: a score equal to it does not count. The
            // default target applies because settings.rules is left untouched.
            EXPECT_GT(play.CurrentMatch().Score(*winner), Match::kDefaultTarget);
            EXPECT_GE(play.CurrentMatch().Moves(), play.CurrentMatch().Games());
        }
    }
}

}  // namespace

namespace {

// A hand holds tile indexes, which PipsOf turns into the two halves. A hand of (3|5) and (0|1)
// gives 8 + 1 = 9, and an empty hand gives 0.
std::int32_t PipsOfHand(const Match& match, Owner owner) {
    std::int32_t pips = 0;
    for (const std::int32_t tile : match.Hand(owner)) {
        pips += match.PipsOf(tile).up + match.PipsOf(tile).down;
    }
    return pips;
}

Owner OtherThan(Owner owner) {
    return owner == Owner::Player1 ? Owner::Player2 : Owner::Player1;
}

// Events is read here as the events of the latest turn; the scoring checks below compare it with
// the points gained in that one turn.
bool Has(const Match& match, MatchEventKind kind) {
    return std::any_of(match.Events().begin(), match.Events().end(),
                       [kind](const MatchEvent& event) { return event.kind == kind; });
}

// After every turn of matches between every pair of levels: each tile is in exactly one place, and each
// point scored is one the variant's rules give, worked out here from the hands and the events.
TEST(SelfPlayTest, EveryVariantKeepsEachTileInOnePlaceAndScoresByItsRules) {
    const Difficulty levels[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert};
    for (const Variant variant : AllVariants()) {
        for (const Difficulty p1 : levels) {
            for (const Difficulty p2 : levels) {
                SCOPED_TRACE(std::string(VariantTitle(variant)) + " " + DifficultyName(p1) + "-" +
                             DifficultyName(p2));
                SelfPlaySettings settings;
                settings.seed = 11;
                settings.player1 = p1;
                settings.player2 = p2;
                settings.rules = Rules::For(variant);
                // Few games played out a move: the rules are the point here, not the Expert's strength.
                settings.expertPlayouts = 40;
                SelfPlay play(DoubleSix(), settings);
                // The scores as they stood after the previous turn. The callback subtracts them
                // from the current scores to get the points of one turn, so they must outlive
                // every PlayMatch call below.
                std::int32_t before[2] = {0, 0};
                bool newMatch = true;
                int failures = 0;
                play.AfterEveryTurn([&](const Match& match) {
                    if (failures > 3) {
                        return;
                    }
                    const int failed = ::testing::Test::HasFailure() ? 1 : 0;
                    // A new match starts again from zero points. Keeping the last match's final
                    // scores here would make the first gains negative.
                    if (newMatch) {
                        before[0] = before[1] = 0;
                        newMatch = false;
                    }
                    // One counter for each tile of the set, indexed by tile. Hands, boneyard and
                    // board each add to it.
                    std::vector<int> places(match.TileSet().size(), 0);
                    for (const Owner owner : {Owner::Player1, Owner::Player2}) {
                        for (const std::int32_t tile : match.Hand(owner)) {
                            ++places[static_cast<std::size_t>(tile)];
                        }
                    }
                    for (const std::int32_t tile : match.Boneyard()) {
                        ++places[static_cast<std::size_t>(tile)];
                    }
                    for (const LaidTile& laid : match.Board()) {
                        ++places[static_cast<std::size_t>(laid.tile)];
                    }
                    // Counting the entries equal to exactly 1 catches lost tiles (0) and
                    // duplicated ones (2 or more) alike. With 28 tiles, one tile held twice leaves
                    // only 27 such entries.
                    EXPECT_EQ(std::count(places.begin(), places.end(), 1),
                              static_cast<std::ptrdiff_t>(places.size()));

                    const std::int32_t gained[2] = {match.Score(Owner::Player1) - before[0],
                                                    match.Score(Owner::Player2) - before[1]};
                    // Tells a game won by playing the last tile from one that ended with tiles
                    // left in both hands.
                    const bool emptied = match.GameOver() && (match.Hand(Owner::Player1).empty() ||
                                                              match.Hand(Owner::Player2).empty());
                    // Means something only when emptied is true; otherwise it falls through to
                    // Player2. Each use below is therefore guarded by emptied.
                    const Owner out = match.Hand(Owner::Player1).empty() ? Owner::Player1 : Owner::Player2;
                    const auto gain = [&gained](Owner owner) {
                        return gained[owner == Owner::Player1 ? 0 : 1];
                    };
                    if (variant == Variant::Draw || variant == Variant::Block) {
                        EXPECT_FALSE(Has(match, MatchEventKind::PointsScored)) << "no move scores";
                        if (!match.GameOver()) {
                            EXPECT_EQ(gained[0] + gained[1], 0) << "points only at the end of a game";
                        } else if (emptied) {
                            // The player who went out scores all the pips left in the other hand,
                            // and the other player scores nothing.
                            EXPECT_EQ(gain(out), PipsOfHand(match, OtherThan(out)));
                            EXPECT_EQ(gain(OtherThan(out)), 0);
                        } else {
                            const std::int32_t pips1 = PipsOfHand(match, Owner::Player1);
                            const std::int32_t pips2 = PipsOfHand(match, Owner::Player2);
                            // In a blocked game the lighter hand scores the whole of the heavier
                            // one, not the difference. With 7 pips against 12, Player1 gains 12
                            // and Player2 gains 0; with 9 against 9 nobody gains.
                            EXPECT_EQ(gained[0], pips1 < pips2 ? pips2 : 0);
                            EXPECT_EQ(gained[1], pips2 < pips1 ? pips1 : 0);
                        }
                    }
                    if (variant == Variant::Block) {
                        // Of the 28 tiles 14 are dealt, so the other 14 must still lie in the
                        // boneyard after every turn.
                        EXPECT_EQ(match.Boneyard().size(), 14u) << "nobody draws";
                    }
                    if (variant == Variant::FivesAndThrees && emptied) {
                        std::int32_t moved = 0;
                        for (const MatchEvent& event : match.Events()) {
                            moved += event.kind == MatchEventKind::PointsScored ? event.points : 0;
                        }
                        // The extra point for going out is not part of the PointsScored events. A
                        // last tile whose events give 4 raises the score by 5, and one that scores
                        // nothing still gives 1.
                        EXPECT_EQ(gain(out), moved + 1) << "the last tile scores one more";
                    }
                    if (variant != Variant::AllFives && Has(match, MatchEventKind::GameBlocked)) {
                        EXPECT_TRUE(Has(match, MatchEventKind::Passed)) << "a blocked game follows a pass";
                    }
                    // Stored after the checks, because gained above needs the old values.
                    before[0] = match.Score(Owner::Player1);
                    before[1] = match.Score(Owner::Player2);
                    newMatch = match.MatchOver();
                    failures += (::testing::Test::HasFailure() ? 1 : 0) - failed;
                });
                for (int i = 0; i < 4; ++i) {
                    const std::optional<Owner> winner = play.PlayMatch();
                    ASSERT_TRUE(winner.has_value());
                    // The target comes from the variant's own rules here, not from
                    // Match::kDefaultTarget.
                    EXPECT_GT(play.CurrentMatch().Score(*winner), settings.rules.defaultTarget);
                }
            }
        }
    }
}

TEST(SelfPlayTest, TheSameSeedPlaysTheSameMatchesInEveryVariant) {
    for (const Variant variant : AllVariants()) {
        SCOPED_TRACE(VariantTitle(variant));
        SelfPlaySettings settings;
        settings.matches = 20;
        settings.seed = 5;
        settings.player1 = Difficulty::Hard;
        settings.player2 = Difficulty::Expert;
        settings.expertPlayouts = 30;
        settings.rules = Rules::For(variant);
        const SelfPlayTotals a = SelfPlay(DoubleSix(), settings).Run();
        const SelfPlayTotals b = SelfPlay(DoubleSix(), settings).Run();
        // The seed may change only now, after both equal runs are complete. Everything else stays
        // the same, so a difference in c comes from the seed alone.
        settings.seed = 6;
        const SelfPlayTotals c = SelfPlay(DoubleSix(), settings).Run();
        EXPECT_EQ(a.player1Wins, b.player1Wins);
        EXPECT_EQ(a.player1Points, b.player1Points);
        EXPECT_EQ(a.player2Points, b.player2Points);
        EXPECT_EQ(a.moves, b.moves);
        EXPECT_NE(a.moves, c.moves);
    }
}

// What each level plays from a seed, as `--simulate 30 --seed 11 --p1 L --p2 L --variant V` prints it.
// Self-play is measured and its tables are quoted: work saved in building a player's view or in asking
// the rules must not change a single move. Easy and Normal never read the unseen tiles, Hard does.
TEST(SelfPlayTest, EachLevelPlaysFromASeedTheMatchesItAlwaysPlayed) {
    struct Case {
        Variant variant;
        Difficulty level;
        int player1Wins;
        std::int64_t games;
        std::int64_t moves;
    };
    // The first row reads: in 30 matches Player1 wins 19, over 193 games and 3186 moves. A
    // deliberate change to a level's play or to a variant's rules needs new numbers here. Expert
    // has no row.
    const Case cases[] = {
        {Variant::AllFives, Difficulty::Easy, 19, 193, 3186},
        {Variant::AllFives, Difficulty::Normal, 21, 143, 2327},
        {Variant::AllFives, Difficulty::Hard, 22, 111, 1694},
        {Variant::Draw, Difficulty::Easy, 23, 281, 5064},
        {Variant::Draw, Difficulty::Normal, 28, 565, 8414},
        {Variant::Draw, Difficulty::Hard, 24, 224, 3767},
        {Variant::Block, Difficulty::Easy, 22, 355, 3739},
        {Variant::Block, Difficulty::Normal, 29, 621, 7293},
        {Variant::Block, Difficulty::Hard, 29, 381, 4196},
        {Variant::FivesAndThrees, Difficulty::Easy, 13, 230, 3865},
        {Variant::FivesAndThrees, Difficulty::Normal, 23, 169, 2883},
        {Variant::FivesAndThrees, Difficulty::Hard, 17, 112, 1739},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantTitle(c.variant)) + " " + std::to_string(static_cast<int>(c.level)));
        SelfPlaySettings settings;
        settings.matches = 30;
        settings.seed = 11;
        settings.player1 = c.level;
        settings.player2 = c.level;
        settings.rules = Rules::For(c.variant);
        const SelfPlayTotals totals = SelfPlay(DoubleSix(), settings).Run();
        EXPECT_EQ(totals.player1Wins, c.player1Wins);
        // Each match has one winner, so the first row leaves Player2 30 - 19 = 11 wins. The 30
        // must stay equal to settings.matches.
        EXPECT_EQ(totals.player2Wins, 30 - c.player1Wins);
        EXPECT_EQ(totals.games, c.games);
        EXPECT_EQ(totals.moves, c.moves);
    }
}

}  // namespace
