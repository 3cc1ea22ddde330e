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

    TableView View(const std::vector<Pips>& hand, const std::vector<Pips>& unseen = {}) const {
        TableView table;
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
        int handIndex;
        int openIndex;
    };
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
    const ComputerChoice normal = ComputerPlayer::ChooseNormal(View(hand));
    const ComputerChoice hard = ComputerPlayer::ChooseHard(View(hand));
    EXPECT_EQ(normal.handIndex, 0);
    EXPECT_EQ(hard.handIndex, 1);
    EXPECT_EQ(hard.openIndex, 0);
}

TEST_F(ComputerPlayerTest, HardAvoidsLeavingAScoreForATileItHasNotSeen) {
    // 2|1 and 5|6 both score nothing; the heavier 5|6 goes unless an unseen 5|4 could then make 5.
    const std::vector<Pips> hand = {{2, 1}, {5, 6}};
    EXPECT_EQ(ComputerPlayer::ChooseHard(View(hand)).handIndex, 1);
    EXPECT_EQ(ComputerPlayer::ChooseHard(View(hand, {{5, 4}})).handIndex, 0);
}

TEST_F(ComputerPlayerTest, HardTakesTheBonusWithItsLastTile) {
    const ComputerChoice choice = ComputerPlayer::ChooseHard(View({{6, 2}}));
    EXPECT_EQ(choice.handIndex, 0);
    EXPECT_EQ(choice.openIndex, 1);
}

TEST_F(ComputerPlayerTest, EasyPlaysOnlyWhatFitsAndVariesItsChoice) {
    const std::vector<Pips> hand = {{4, 1}, {3, 1}, {2, 2}, {6, 0}, {6, 5}};
    std::set<std::pair<int, int>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const ComputerChoice choice = ComputerPlayer::ChooseEasy(View(hand), random);
        ASSERT_TRUE(choice.Plays());
        EXPECT_TRUE(RuleBook::Find(hand[static_cast<std::size_t>(choice.handIndex)],
                                   open[static_cast<std::size_t>(choice.openIndex)])
                        .allowed);
        seen.insert({choice.handIndex, choice.openIndex});
    }
    EXPECT_GE(seen.size(), 3u);
    SeededRandom random(1);
    EXPECT_FALSE(ComputerPlayer::ChooseEasy(View({{2, 2}}), random).Plays());
}

TEST_F(ComputerPlayerTest, EveryLevelOpensAnEmptyBoardWithATileOfItsHand) {
    const std::vector<Pips> hand = {{1, 2}, {5, 0}, {6, 6}};
    TableView table;
    table.hand = hand;
    SeededRandom random(3);
    for (const Difficulty level :
         {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        const ComputerChoice choice = ComputerPlayer::Choose(level, table, random, 60);
        ASSERT_TRUE(choice.Plays()) << DifficultyName(level);
        EXPECT_EQ(choice.openIndex, -1);
    }
    EXPECT_EQ(ComputerPlayer::ChooseNormal(table).handIndex, 1) << "5|0 scores by itself";
}

TEST(DifficultyTest, NamesAndNumbersRoundTrip) {
    for (const Difficulty level :
         {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) {
        EXPECT_EQ(ParseDifficulty(DifficultyName(level)), level);
        EXPECT_EQ(DifficultyFromNumber(static_cast<std::int32_t>(level)), level);
    }
    EXPECT_EQ(ParseDifficulty("hARD"), Difficulty::Hard);
    EXPECT_EQ(ParseDifficulty("expert"), Difficulty::Expert);
    EXPECT_FALSE(ParseDifficulty("master").has_value());
    EXPECT_FALSE(DifficultyFromNumber(4).has_value());
}

}  // namespace
