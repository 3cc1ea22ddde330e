/*
 * Tests the search behind the Expert level, which in each round deals the unseen tiles to the
 * other hand and plays the candidate moves out. Some tests take the view from a real Match through
 * SeenBy, others build it by hand to control exactly what is unseen. They either ask for a
 * finished choice or run rounds one by one and look at the hand just dealt. Together they check
 * that hidden tiles do not sway the choice, that the opponent's known behaviour shapes the deals,
 * and that equal seeds give equal results. Where deals are counted, the bounds are loose enough
 * for chance.
 */
#include "domino/model/match/ExpertSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "domino/model/match/ComputerPlayer.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"
#include "domino/model/match/SeededRandom.h"
#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// The budget counts playouts, not rounds: with three candidates, each played out once a round, it
// pays for a hundred rounds.
constexpr int kFewPlayouts = 300;

// Finds a tile either way up, so tests can write 4|3 where the set holds 3|4. Gives -1 when the
// set has no such tile.
int TileOf(const std::vector<Pips>& set, Pips pips) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i] == pips || (set[i].up == pips.down && set[i].down == pips.up)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<std::int32_t> Tiles(const std::vector<Pips>& set, std::initializer_list<Pips> pips) {
    std::vector<std::int32_t> tiles;
    for (const Pips p : pips) {
        tiles.push_back(TileOf(set, p));
    }
    return tiles;
}

// Two games that Player2 cannot tell apart: the same deal to Player2 and the same tiles laid by Player1
// (its opening tile, and with `secondMove` one more after Player2's answer), but Player1's other tiles
// swapped with as many of the boneyard. Nothing when the second move cannot be made.
std::optional<std::pair<Match, Match>> LookAlikeGames(const std::vector<Pips>& set, std::uint64_t seed,
                                                      bool secondMove) {
    std::vector<std::int32_t> order(set.size());
    std::iota(order.begin(), order.end(), 0);
    SeededRandom random(seed);
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        std::swap(
            order[k],
            order[k + static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(order.size() - k)))]);
    }
    // Player1's seven tiles split into those it will lay, the same in both games, and those that
    // stay hidden: 1 and 6, or 2 and 5 with the second move.
    const std::ptrdiff_t shown = secondMove ? 2 : 1;
    const std::ptrdiff_t hidden = 7 - shown;
    const std::vector<std::int32_t> laid(order.begin(), order.begin() + shown);
    const std::vector<std::int32_t> player1Rest(order.begin() + shown, order.begin() + 7);
    const std::vector<std::int32_t> player2(order.begin() + 7, order.begin() + 14);
    const std::vector<std::int32_t> boneyard(order.begin() + 14, order.end());
    // Game A keeps the deal as shuffled. Game B gives Player1 the first hidden-count tiles of the
    // boneyard and puts Player1's own in their place, so hand and boneyard sizes agree and the
    // sizes give nothing away.
    std::vector<std::int32_t> handA = laid;
    handA.insert(handA.end(), player1Rest.begin(), player1Rest.end());
    std::vector<std::int32_t> handB = laid;
    handB.insert(handB.end(), boneyard.begin(), boneyard.begin() + hidden);
    std::vector<std::int32_t> boneyardB(boneyard.begin() + hidden, boneyard.end());
    boneyardB.insert(boneyardB.end(), player1Rest.begin(), player1Rest.end());
    std::pair<Match, Match> games{Match{set}, Match{set}};
    games.first.DealHands(handA, player2, boneyard);
    games.second.DealHands(handB, player2, boneyardB);
    for (Match* game : {&games.first, &games.second}) {
        game->Play(Owner::Player1, laid[0], 0);
        if (!secondMove) {
            continue;
        }
        // Player2 sees the same table in both, so Hard answers the same; then Player1 lays its second tile.
        const SeenTable seen = game->SeenBy(Owner::Player2);
        // The choice comes back as indices into the view; SeenTable's two lists turn them into the
        // tile number and board position that Play needs. Plays() is tested first, since a pass
        // would give -1 as an index.
        const ComputerChoice answer = ComputerPlayer::ChooseHard(seen.View());
        if (!answer.Plays() ||
            !game->Play(Owner::Player2, seen.handTiles[static_cast<std::size_t>(answer.handIndex)],
                        seen.openPositions[static_cast<std::size_t>(answer.openIndex)])) {
            return std::nullopt;
        }
        // Both games have the same line by now, so the first legal join is the same place in each.
        const std::vector<Placement> joins = game->LegalJoins(laid[1]);
        if (joins.empty() || !game->Play(Owner::Player1, laid[1], joins.front().boardPosition)) {
            return std::nullopt;
        }
    }
    return games;
}

TEST(ExpertSearchTest, NeverPeeksTwoGamesThatLookTheSameGetTheSameMove) {
    const std::vector<Pips> set = DoubleSix();
    for (const bool secondMove : {false, true}) {
        SCOPED_TRACE(secondMove ? "after Player1's second move" : "after the opening tile");
        int realChoices = 0;
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            SCOPED_TRACE(seed);
            auto games = LookAlikeGames(set, seed, secondMove);
            if (!games) {
                continue;
            }
            auto& [a, b] = *games;
            ASSERT_NE(a.Hand(Owner::Player1), b.Hand(Owner::Player1)) << "the hidden tiles differ";
            const SeenTable seenA = a.SeenBy(Owner::Player2);
            const SeenTable seenB = b.SeenBy(Owner::Player2);
            const TableView viewA = seenA.View();
            const TableView viewB = seenB.View();
            // The opening tile is not listed among the opponent's moves; only the tile Player1
            // joined later is.
            ASSERT_EQ(viewA.opponentMoves.size(), secondMove ? 1U : 0U);
            // With a single legal move both games would agree even if the search did look at
            // hidden tiles, so such positions are not counted.
            if (ExpertSearch(viewA, 1).Forced()) {
                continue;
            }
            ++realChoices;
            // Separate generators with one seed make both searches draw the same numbers, leaving
            // the view as the only thing that could part them.
            SeededRandom randomA(seed);
            SeededRandom randomB(seed);
            const ComputerChoice moveA =
                ComputerPlayer::Choose(Difficulty::Expert, viewA, randomA, kFewPlayouts);
            const ComputerChoice moveB =
                ComputerPlayer::Choose(Difficulty::Expert, viewB, randomB, kFewPlayouts);
            ASSERT_TRUE(moveA.Plays() && moveB.Plays());
            // The tile numbers are compared, not just the indices, so the same physical tile has
            // to be chosen.
            EXPECT_EQ(seenA.handTiles[static_cast<std::size_t>(moveA.handIndex)],
                      seenB.handTiles[static_cast<std::size_t>(moveB.handIndex)]);
            EXPECT_EQ(moveA.openIndex, moveB.openIndex);
        }
        EXPECT_GE(realChoices, 4) << "too few positions with a choice to tell anything";
    }
}

// Player1 opens 3|2, Player2 lays 2|5 on the 2 (open: 3 and 5), and Player1 lays 3|1 on the 3 for
// nothing, where 3|5 would have made 10: a careful player holding 3|5 would have laid it.
TEST(ExpertSearchTest, DealsTheOtherHandSeldomATileItsMovesSayItWouldHaveLaid) {
    const std::vector<Pips> set = DoubleSix();
    Match match{set};
    ASSERT_TRUE(match.DealHands(Tiles(set, {{3, 2}, {3, 1}, {6, 6}, {4, 4}, {0, 6}}),
                                Tiles(set, {{2, 5}, {1, 2}, {4, 6}, {0, 0}, {1, 6}}), {}));
    ASSERT_TRUE(match.Play(Owner::Player1, TileOf(set, {3, 2}), 0));
    ASSERT_TRUE(match.Play(Owner::Player2, TileOf(set, {2, 5}), 0));
    // Only the 3 is open to 3|1, as the other end is a 5, so there is a single join to take.
    const std::vector<Placement> on3 = match.LegalJoins(TileOf(set, {3, 1}));
    ASSERT_EQ(on3.size(), 1u);
    ASSERT_TRUE(match.Play(Owner::Player1, TileOf(set, {3, 1}), on3.front().boardPosition));
    // The opening makes 3 + 2 = 5; laying 3|1 then leaves 1 + 5 = 6, which adds nothing.
    ASSERT_EQ(match.Score(Owner::Player1), 5) << "the opening 3|2 alone scored";
    const SeenTable seen = match.SeenBy(Owner::Player2);
    TableView view = seen.View();
    ASSERT_EQ(view.opponentMoves.size(), 1u);
    // The points alone would tell it too: this reads the move and nothing else.
    view.opponentPassedOver = {};

    // Counts how often a tile is dealt to the other hand, scaled to 300 deals because the search
    // may settle sooner. 20 times in 150 rounds, for example, becomes 40.
    const auto timesDealt = [](const TableView& table, Pips tile) {
        ExpertSearch search(table, 5);
        int dealt = 0;
        int rounds = 0;
        for (; rounds < 300 && !search.Settled(); ++rounds) {
            search.RunRound();
            const std::vector<Pips> other = search.LastOtherHand();
            dealt += static_cast<int>(std::count(other.begin(), other.end(), tile));
        }
        EXPECT_GE(rounds, 100) << "too few deals to tell anything";
        return 300.0 * dealt / rounds;
    };
    // Taken from the set so that it is the same way up as the dealt tiles; the count compares up
    // and down exactly.
    const Pips threeFive = set[static_cast<std::size_t>(TileOf(set, {3, 5}))];
    const double read = timesDealt(view, threeFive);
    TableView unread = view;
    // The same view without the move serves as the yardstick, so the test measures the effect of
    // that one piece of evidence.
    unread.opponentMoves = {};
    const double blind = timesDealt(unread, threeFive);
    // Player1 holds three of the 21 tiles Player2 has not seen: 3|5 is in about one deal in seven.
    EXPECT_GT(blind, 30.0);
    // Chance alone gives about 300 * 3 / 21 = 43; knowing the move has to cut the measured figure
    // to less than a third.
    EXPECT_LT(read * 3, blind) << read << " against " << blind;
}

// The board 4|1 (Player1's opening, open: 4 and 1); Player1 keeps one tile, 6|6, at 96 points, and the
// boneyard is empty. Player2 holds 1|6 and 4|3. 1|6 on the 1 scores 10 but opens a 6, and the 6|6 then
// empties Player1's hand: its bonus passes 100 and wins the match. 4|3 scores nothing and blocks it.
TEST(ExpertSearchTest, PlaysForTheMatchRatherThanTheMostPoints) {
    const std::vector<Pips> set = DoubleSix();
    Match match{set};
    ASSERT_TRUE(match.DealHands(Tiles(set, {{4, 1}, {6, 6}}), Tiles(set, {{1, 6}, {4, 3}}), {}));
    // 91 points and the opening's 5 bring Player1 to 96, close enough for the bonus to decide the
    // match.
    match.AwardPoints(Owner::Player1, 91);
    ASSERT_TRUE(match.Play(Owner::Player1, TileOf(set, {4, 1}), 0));
    ASSERT_EQ(match.Score(Owner::Player1), 96) << "4|1 alone scores 5";
    const SeenTable seen = match.SeenBy(Owner::Player2);
    const TableView view = seen.View();

    const ComputerChoice hard = ComputerPlayer::ChooseHard(view);
    ASSERT_EQ(view.hand[static_cast<std::size_t>(hard.handIndex)], (Pips{1, 6})) << "Hard takes the 10";
    SeededRandom random(4);
    // 4|3 on the 4 leaves 1 and 3, neither of which takes the 6|6, while Player2's own 1|6 still
    // fits the 1.
    const ComputerChoice expert = ComputerPlayer::Choose(Difficulty::Expert, view, random, kFewPlayouts);
    ASSERT_TRUE(expert.Plays());
    EXPECT_EQ(view.hand[static_cast<std::size_t>(expert.handIndex)], (Pips{3, 4})) << "the set names 4|3 so";
}

// Unseen: every tile with a 6 and four without; the other hand holds three tiles and has shown it has
// no 6.
class ExpertDealTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seven tiles carry a 6 and four do not, eleven in all. The lists are filled before the
        // table is given them, so that it describes them complete.
        for (int n = 0; n <= 6; ++n) {
            unseen.push_back({n, 6});
        }
        for (const Pips pips : {Pips{0, 1}, Pips{2, 3}, Pips{1, 4}, Pips{5, 5}}) {
            unseen.push_back(pips);
        }
        LaidTile first;
        first.pips = {2, 5};
        // The opening 2|5 leaves both its ends free, so each of the three tiles in the hand has
        // one join.
        RuleBook::ApplyOpening(first);
        open = {first};
        table.hand = hand;
        table.open = open;
        table.boardEmpty = false;
        table.unseen = unseen;
        table.opponentHandSize = 3;
        table.target = 100;
    }

    std::vector<Pips> hand = {{2, 2}, {5, 1}, {2, 4}};
    std::vector<LaidTile> open;
    std::vector<Pips> unseen;
    TableView table;
};

TEST_F(ExpertDealTest, DealsTheOtherHandOnlyWhatItsDrawsAllow) {
    // Bit n set means that the other hand has no tile with an n, so bit 6 rules out seven of the
    // eleven unseen tiles.
    table.opponentMissing = 1U << 6U;
    ExpertSearch search(table, 7);
    ASSERT_FALSE(search.Forced());
    std::set<std::pair<int, int>> dealt;
    for (int round = 0; round < 200; ++round) {
        search.RunRound();
        const std::vector<Pips> other = search.LastOtherHand();
        ASSERT_EQ(other.size(), 3u);
        for (const Pips pips : other) {
            ASSERT_NE(pips.up, 6) << "a 6 dealt to a hand that has none";
            ASSERT_NE(pips.down, 6) << "a 6 dealt to a hand that has none";
            dealt.insert({pips.up, pips.down});
        }
    }
    // Each deal takes three of the four tiles allowed, so one is left out every time; over 200
    // deals all four have to appear.
    EXPECT_EQ(dealt.size(), 4u) << "every tile without a 6 can be in that hand";
    EXPECT_GE(search.Playouts(), search.Rounds());
}

TEST_F(ExpertDealTest, ATilePassedOverIsDealtToTheOtherHandSeldom) {
    const std::vector<Pips> passed = {{2, 3}};
    table.opponentPassedOver = passed;
    ExpertSearch search(table, 11);
    int passedDealt = 0;
    int othersDealt = 0;
    for (int round = 0; round < 400 && !search.Settled(); ++round) {
        search.RunRound();
        for (const Pips pips : search.LastOtherHand()) {
            (pips == Pips{2, 3} ? passedDealt : othersDealt) += 1;
        }
    }
    // A deal holds three tiles, so more than 300 others needs over a hundred rounds before the
    // shares are compared.
    ASSERT_GT(othersDealt, 300);
    // Ten other unseen tiles share the rest: each comes about othersDealt / 10 times.
    EXPECT_LT(passedDealt * 10, othersDealt / 2) << passedDealt << " against " << othersDealt;
    EXPECT_GT(passedDealt, 0) << "seldom, not never: a player may miss the points";
}

TEST_F(ExpertDealTest, AReadingThatNoDealMeetsIsSetAside) {
    // Missing 6 and 5: only three tiles (0|1, 2|3, 1|4) are left for a hand of four.
    table.opponentHandSize = 4;
    // Bits 6 and 5 together also strike out 5|5, which leaves fewer tiles than the hand must hold.
    // The deal still has to be full, so the evidence gives way.
    table.opponentMissing = (1U << 6U) | (1U << 5U);
    ExpertSearch search(table, 7);
    std::set<std::pair<int, int>> dealt;
    for (int round = 0; round < 100; ++round) {
        search.RunRound();
        ASSERT_EQ(search.LastOtherHand().size(), 4u);
        for (const Pips pips : search.LastOtherHand()) {
            dealt.insert({pips.up, pips.down});
        }
    }
    // The three allowed tiles and one fixed extra would make four; more than four shows that the
    // excluded tiles are dealt freely again.
    EXPECT_GT(dealt.size(), 4u);
}

TEST_F(ExpertDealTest, TheSameSeedThinksTheSameHoweverTheRoundsAreSpread) {
    SeededRandom random(21);
    // The budget is 40 rounds for each of the three candidates, matched below by 8 slices of 5
    // rounds.
    const ComputerChoice whole = ExpertSearch::Choose(table, random, 40 * 3);
    SeededRandom again(21);
    // The seed is drawn from a second generator in the same state, so the sliced search starts
    // where the whole one did.
    ExpertSearch sliced(table, ExpertSearch::SeedFrom(again));
    ASSERT_EQ(sliced.Candidates().size(), 3u) << "2|2 and 2|4 on the 2, 5|1 on the 5";
    for (int slice = 0; slice < 8; ++slice) {
        for (int round = 0; round < 5; ++round) {
            sliced.RunRound();
        }
    }
    EXPECT_EQ(sliced.Best().handIndex, whole.handIndex);
    EXPECT_EQ(sliced.Best().openIndex, whole.openIndex);
}

TEST_F(ExpertDealTest, AForcedMoveIsPlayedWithoutThinkingAndNoMoveIsNoChoice) {
    const std::vector<Pips> single = {{5, 3}};
    table.hand = single;
    ExpertSearch forced(table, 1);
    // 5|3 has one join, on the 5. A round then plays nothing out, and the best move is known all
    // the same.
    forced.RunRound();
    EXPECT_TRUE(forced.Forced());
    EXPECT_EQ(forced.Playouts(), 0);
    EXPECT_EQ(forced.Best().handIndex, 0);

    // Neither tile has a 2 or a 5, so there are no candidates and the choice is a pass.
    const std::vector<Pips> none = {{3, 3}, {1, 4}};
    table.hand = none;
    SeededRandom random(2);
    EXPECT_FALSE(ExpertSearch::Choose(table, random).Plays());
}

TEST(ExpertMatchOddsTest, TheLeaderIsFavouredAndMoreSoNearTheTarget) {
    // The arguments are one's own points, the other side's and the target. Level scores give even
    // odds, and swapping the sides gives the complement, compared with a small tolerance for
    // rounding.
    EXPECT_DOUBLE_EQ(ExpertSearch::MatchOdds(40, 40, 100), 0.5);
    EXPECT_NEAR(ExpertSearch::MatchOdds(60, 30, 100) + ExpertSearch::MatchOdds(30, 60, 100), 1.0, 1e-12);
    EXPECT_GT(ExpertSearch::MatchOdds(30, 0, 100), 0.5);
    // Both leads are 30 points, but 95 is 5 short of the target where 30 is 70 short.
    EXPECT_GT(ExpertSearch::MatchOdds(95, 65, 100), ExpertSearch::MatchOdds(30, 0, 100))
        << "the same lead counts for more with fewer games to go";
    EXPECT_GT(ExpertSearch::MatchOdds(100, 0, 100), 0.9);
    EXPECT_GT(ExpertSearch::MatchOdds(10, 0, 0), 0.5) << "no target: the points alone";
}

}  // namespace
