/*
 * Checks which tile each computer level picks, and where, on a small board whose answers can be
 * worked out by hand. A test wraps a hand, the unseen tiles and a variant in a TableView, passes
 * it to a chooser and reads back two indices: one into the hand, one into the open tiles. Most
 * expectations turn on the total of the open ends, 7 before the move. The closing tests cover the
 * names and numbers by which difficulties and variants are looked up.
 */
#include "domino/model/match/ComputerPlayer.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "domino/model/match/RuleBook.h"
#include "domino/model/match/SeededRandom.h"

namespace {

using namespace VornTemplates::Domino::Model;

// The board 1|4, then 6|4 on its 4: the open ends are the 1 and the 6, a total of 7.
class ComputerPlayerTest : public ::testing::Test {
protected:
    // The first tile is opened before the second looks for its join, because the join depends on
    // which ends of the first are free. Apply changes both tiles, so they are copied into the open
    // list only afterwards; copied earlier, they would still show the 4s as open.
    void SetUp() override {
        LaidTile first;
        first.pips = {1, 4};
        RuleBook::ApplyOpening(first);
        LaidTile second;
        second.pips = {6, 4};
        const Join join = RuleBook::Find(second.pips, first);
        ASSERT_TRUE(join.allowed);
        RuleBook::Apply(join, second, first);
        open = {first, second};
        ASSERT_EQ(open[0].openValue + open[1].openValue, 7);
    }

    // Describes the fixture's board to a chooser. Open index 0 is the tile showing the 1 and open
    // index 1 the tile showing the 6; an empty unseen list leaves Hard no answer to fear.
    TableView View(const std::vector<Pips>& hand, const std::vector<Pips>& unseen = {},
                   Variant variant = Variant::AllFives) const {
        TableView table;
        table.rules = Rules::For(variant);
        table.hand = hand;
        table.open = open;
        table.boardEmpty = false;
        table.unseen = unseen;
        table.opponentHandSize = 5;
        return table;
    }

    std::vector<LaidTile> open;
};

TEST_F(ComputerPlayerTest, NormalPrefersATileWhosePipsMakeTheTotalAMultipleOfFive) {
    struct Case {
        const char* name;
        std::vector<Pips> hand;
        // Both indices are -1 when the computer has to pass.
        int handIndex;
        int openIndex;
    };
    // Normal adds a tile's outer pip to the present total without taking off the end it covers. In
    // the second case 3|3 also makes 7 + 3 = 10 but has neither a 1 nor a 6. In the third the sums
    // are 7, 9 and 13, so the open tiles are tried in order: nothing takes the 1, and 2|6 is the
    // first in the hand to take the 6.
    const std::vector<Case> cases = {
        {"7 + 3 = 10: 3|1 goes first wherever it lies", {{6, 5}, {0, 2}, {3, 1}}, 2, 0},
        {"a preferred tile that fits nowhere is passed over", {{3, 3}, {3, 1}}, 1, 0},
        {"nothing preferred: the earliest open tile that takes anything, its first taker",
         {{0, 2}, {2, 6}, {6, 0}},
         1,
         1},
        {"nothing fits", {{2, 2}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ComputerChoice choice = ComputerPlayer::ChooseNormal(View(c.hand));
        EXPECT_EQ(choice.handIndex, c.handIndex);
        EXPECT_EQ(choice.openIndex, c.openIndex);
    }
}

TEST_F(ComputerPlayerTest, HardCountsWhatTheMoveReallyLeaves) {
    // Normal's hunch takes 3|1 (7 + 3), which leaves 6 + 3; 4|1 on the 1 leaves 6 + 4 = 10.
    const std::vector<Pips> hand = {{3, 1}, {4, 1}};
    // For Normal 4|1 on the 1 makes 7 + 4 = 11, no multiple of five, so the two levels part on the
    // same hand.
    const ComputerChoice normal = ComputerPlayer::ChooseNormal(View(hand));
    const ComputerChoice hard = ComputerPlayer::ChooseHard(View(hand));
    EXPECT_EQ(normal.handIndex, 0);
    EXPECT_EQ(hard.handIndex, 1);
    EXPECT_EQ(hard.openIndex, 0);
}

TEST_F(ComputerPlayerTest, HardAvoidsLeavingAScoreForATileItHasNotSeen) {
    // 2|1 and 5|6 both score nothing; the heavier 5|6 goes unless an unseen 5|4 could then make 5.
    const std::vector<Pips> hand = {{2, 1}, {5, 6}};
    // 2|1 leaves 2 + 6 = 8 and 5|6 leaves 1 + 5 = 6, so neither scores and weight decides, 11 pips
    // against 3. With 5|4 unseen, laying 5|6 invites 1 + 4 = 5, while after 2|1 the ends 2 and 6
    // take no 5|4.
    EXPECT_EQ(ComputerPlayer::ChooseHard(View(hand)).handIndex, 1);
    EXPECT_EQ(ComputerPlayer::ChooseHard(View(hand, {{5, 4}})).handIndex, 0);
}

TEST_F(ComputerPlayerTest, HardTakesTheBonusWithItsLastTile) {
    // 6|2 joins only the 6, hence open index 1, and leaves 1 + 2 = 3, which is no score on the
    // board itself.
    const ComputerChoice choice = ComputerPlayer::ChooseHard(View({{6, 2}}));
    EXPECT_EQ(choice.handIndex, 0);
    EXPECT_EQ(choice.openIndex, 1);
}

TEST_F(ComputerPlayerTest, EasyPlaysOnlyWhatFitsAndVariesItsChoice) {
    // Four tiles have one join each: 4|1 and 3|1 on the 1, 6|0 and 6|5 on the 6. 2|2 fits nowhere,
    // so it must never be chosen.
    const std::vector<Pips> hand = {{4, 1}, {3, 1}, {2, 2}, {6, 0}, {6, 5}};
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const ComputerChoice choice = ComputerPlayer::ChooseEasy(View(hand), random);
        // Checked before the indices are used: a pass returns -1, which would turn into a huge
        // subscript in the casts below.
        ASSERT_TRUE(choice.Plays());
        EXPECT_TRUE(RuleBook::Find(hand[static_cast<std::size_t>(choice.handIndex)],
                                   open[static_cast<std::size_t>(choice.openIndex)])
                        .allowed);
        seen.insert({choice.handIndex, choice.openIndex});
    }
    // A new generator per seed makes the seed the only source of variety; three of the four
    // possible moves must turn up in forty tries.
    EXPECT_GE(seen.size(), 3u);
    SeededRandom random(1);
    EXPECT_FALSE(ComputerPlayer::ChooseEasy(View({{2, 2}}), random).Plays());
}

TEST_F(ComputerPlayerTest, EveryLevelOpensAnEmptyBoardWithATileOfItsHand) {
    const std::vector<Pips> hand = {{1, 2}, {5, 0}, {6, 6}};
    // The board fields keep their defaults, which stand for an empty board. An opening has no tile
    // to join, so its open index is -1 even though it counts as a play.
    TableView table;
    table.hand = hand;
    SeededRandom random(3);
    for (const Difficulty level :
         {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        const ComputerChoice choice = ComputerPlayer::Choose(level, table, random, 60);
        ASSERT_TRUE(choice.Plays()) << DifficultyName(level);
        EXPECT_EQ(choice.openIndex, -1);
    }
    // The tiles total 3, 5 and 12, and only the 5 is a multiple of five.
    EXPECT_EQ(ComputerPlayer::ChooseNormal(table).handIndex, 1) << "5|0 scores by itself";
}

// The same board (open ends 1 and 6, a total of 7) under each variant's scoring, with the answers worked
// out by hand.
TEST_F(ComputerPlayerTest, EachLevelScoresTheMovesAsTheVariantDoes) {
    struct Case {
        const char* name;
        Variant variant;
        Difficulty level;
        std::vector<Pips> hand;
        std::vector<Pips> unseen;
        int handIndex;
        int openIndex;
    };
    // Pairs of cases keep the hand and change the variant or the level, so the difference in the
    // answer comes from that alone. In All Fives, for instance, 6|2 leaves 1 + 2 = 3 and 1|3
    // leaves 3 + 6 = 9, so Hard goes by weight, 8 pips against 4. In the last two cases 6|3 would
    // leave a 3 that each unseen tile can answer; Hard minds that and Normal does not.
    const std::vector<Case> cases = {
        {"All Fives, normal: 7 + 3 = 10, so 1|3 on the 1",
         Variant::AllFives,
         Difficulty::Normal,
         {{6, 2}, {1, 3}},
         {},
         1,
         0},
        {"Fives-and-Threes, normal: 7 + 2 = 9 counts too, so 6|2 on the 6 comes first",
         Variant::FivesAndThrees,
         Difficulty::Normal,
         {{6, 2}, {1, 3}},
         {},
         0,
         1},
        {"All Fives, hard: neither move scores, the heavier 6|2 goes",
         Variant::AllFives,
         Difficulty::Hard,
         {{6, 2}, {1, 3}},
         {},
         0,
         1},
        {"Fives-and-Threes, hard: 1|3 on the 1 leaves 3 + 6 = 9, three points; 6|2 leaves 1 + 2 = 3, one",
         Variant::FivesAndThrees,
         Difficulty::Hard,
         {{6, 2}, {1, 3}},
         {},
         1,
         0},
        {"Draw, normal: the heaviest tile that fits, 6|5 (3|3 fits nowhere)",
         Variant::Draw,
         Difficulty::Normal,
         {{1, 0}, {6, 5}, {3, 3}},
         {},
         1,
         1},
        {"Draw, normal: 6|3 (9) before the double 1|1 (2, counted as 8)",
         Variant::Draw,
         Difficulty::Normal,
         {{6, 3}, {1, 1}},
         {},
         0,
         1},
        {"Block, normal: the double 1|1 (2, counted as 8) before 6|0 (6)",
         Variant::Block,
         Difficulty::Normal,
         {{6, 0}, {1, 1}},
         {},
         1,
         0},
        {"Draw, hard: the last tile goes out", Variant::Draw, Difficulty::Hard, {{5, 1}}, {}, 0, 0},
        {"Draw, hard: 6|5 sheds 11 pips and leaves 1|0 playable",
         Variant::Draw,
         Difficulty::Hard,
         {{1, 0}, {6, 5}},
         {},
         1,
         1},
        {"Block, hard: 1|4 on the 1 leaves 4 and 6, which none of the unseen 3s can answer",
         Variant::Block,
         Difficulty::Hard,
         {{6, 3}, {1, 4}},
         {{3, 3}, {3, 5}, {3, 0}},
         1,
         0},
        {"Block, normal: the heavier 6|3, whatever it leaves open",
         Variant::Block,
         Difficulty::Normal,
         {{6, 3}, {1, 4}},
         {{3, 3}, {3, 5}, {3, 0}},
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh generator for each case keeps the answers independent of the order and number of
        // cases.
        SeededRandom random(1);
        const ComputerChoice choice =
            ComputerPlayer::Choose(c.level, View(c.hand, c.unseen, c.variant), random);
        EXPECT_EQ(choice.handIndex, c.handIndex);
        EXPECT_EQ(choice.openIndex, c.openIndex);
    }
}

TEST_F(ComputerPlayerTest, EasySeesNoScoringMoveWhereMovesScoreNothing) {
    // 4|1 on the 1 would make 10 in All Fives; in Draw every move is as good, so the choice spreads.
    const std::vector<Pips> hand = {{4, 1}, {6, 0}, {6, 5}};
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const ComputerChoice choice = ComputerPlayer::ChooseEasy(View(hand, {}, Variant::Draw), random);
        ASSERT_TRUE(choice.Plays());
        seen.insert({choice.handIndex, choice.openIndex});
    }
    // Each tile has exactly one join, so three different choices means that every legal move came
    // up.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(DifficultyTest, NamesAndNumbersRoundTrip) {
    for (const Difficulty level :
         {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        EXPECT_EQ(ParseDifficulty(DifficultyName(level)), level);
        EXPECT_EQ(DifficultyFromNumber(static_cast<std::int32_t>(level)), level);
    }
    EXPECT_EQ(ParseDifficulty("hARD"), Difficulty::Hard);
    EXPECT_EQ(ParseDifficulty("expert"), Difficulty::Expert);
    // A lookup that fails gives an empty optional rather than some default level. Letter case is
    // ignored, as the two lines above show.
    EXPECT_FALSE(ParseDifficulty("master").has_value());
    EXPECT_FALSE(DifficultyFromNumber(4).has_value());
}

// The numbers are stored with the player's settings and statistics: they must never move.
TEST(VariantTest, NamesAndStoredNumbersStayPut) {
    struct Case {
        Variant variant;
        const char* name;
        const char* title;
        std::int32_t number;
    };
    const Case cases[] = {
        {Variant::AllFives, "all-fives", "All Fives", 0},
        {Variant::Draw, "draw", "Draw", 1},
        {Variant::Block, "block", "Block", 2},
        {Variant::FivesAndThrees, "fives-and-threes", "Fives-and-Threes", 3},
    };
    // Asserted because the loop indexes both lists together. The list's order matches the stored
    // numbers here, 0 to 3.
    ASSERT_EQ(AllVariants().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(AllVariants()[i], c.variant);
        EXPECT_STREQ(VariantName(c.variant), c.name);
        EXPECT_STREQ(VariantTitle(c.variant), c.title);
        EXPECT_EQ(ParseVariant(c.name), c.variant);
        EXPECT_EQ(VariantFromNumber(c.number), c.variant);
    }
    EXPECT_EQ(ParseVariant("DRAW"), Variant::Draw);
    // A partial name is refused, although it begins the name of a real variant.
    EXPECT_FALSE(ParseVariant("fives").has_value());
    EXPECT_FALSE(ParseVariant("").has_value());
    EXPECT_FALSE(VariantFromNumber(4).has_value());
}

}  // namespace
