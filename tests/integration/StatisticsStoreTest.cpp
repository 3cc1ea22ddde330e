// The player's record in the save store: kept across launches beside the other saved variables, only
// while the game keeps it, and cleared only when the player asks.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"
#include "integration/ManagerStatistics.h"
#include "support/ServicesFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using VornTemplates::Domino::Model::Difficulty;
using VornTemplates::Domino::Model::LevelRecord;
using VornTemplates::Domino::Model::Owner;
using VornTemplates::Domino::Model::PlayerRecord;

// Runs each test with the record being kept, both at the start and after every relaunch, so a test
// that wants it off must say so itself. The three builders make the summary of a finished match,
// always from Player1's side. Expected records list their figures in the order of the stored
// names: played, won, lost on time, best score, streak, best streak.
class StatisticsStoreTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        ManagerStatistics::KeepRecord(true);
    }
    // A new windowed start of the game: the keeping is the launch's choice, so it is made again.
    void Relaunch() {
        ServicesFixture::Relaunch();
        ManagerStatistics::KeepRecord(true);
    }

    // The variant and the time-out flag are left at their defaults, and the record reached without
    // naming a variant is the one these matches go to.
    static Controller::MatchSummary Won(Difficulty level, int score) {
        Controller::MatchSummary match;
        match.winner = Owner::Player1;
        match.player1Score = score;
        match.level = level;
        return match;
    }
    // Player1's score stays in the summary, so a lost match can still set the best score: 95 in
    // the Easy match of the relaunch test.
    static Controller::MatchSummary Lost(Difficulty level, int score) {
        Controller::MatchSummary match = Won(level, score);
        match.winner = Owner::Player2;
        match.player2Score = 155;
        return match;
    }
    // No winner at all, only the time-out flag: this is what counts under lost on time, where a
    // match won by Player2 does not.
    static Controller::MatchSummary OutOfTime(Difficulty level, int score) {
        Controller::MatchSummary match = Won(level, score);
        match.winner.reset();
        match.timedOut = true;
        return match;
    }
};

TEST_F(StatisticsStoreTest, TheRecordOfEveryLevelSurvivesARelaunch) {
    ManagerStatistics::RecordMatch(Won(Difficulty::Hard, 156));
    ManagerStatistics::RecordMatch(Won(Difficulty::Hard, 152));
    ManagerStatistics::RecordMatch(Lost(Difficulty::Easy, 95));
    ManagerStatistics::RecordMatch(OutOfTime(Difficulty::Normal, 60));
    ManagerStatistics::RecordMatch(Won(Difficulty::Normal, 151));

    Relaunch();
    const PlayerRecord record = ManagerStatistics::Load();
    // Scores of 156 and then 152 leave the best at 156, and two wins in a row make both the streak
    // and the best streak 2.
    EXPECT_EQ(record.At(Difficulty::Hard), (LevelRecord{2, 2, 0, 156, 2, 2}));
    EXPECT_EQ(record.At(Difficulty::Easy), (LevelRecord{1, 0, 0, 95, 0, 0}));
    // The time-out at 60 counts as played and lost on time but adds nothing to the streak; the win
    // at 151 then raises the best score and starts a streak of 1.
    EXPECT_EQ(record.At(Difficulty::Normal), (LevelRecord{2, 1, 1, 151, 1, 1}));

    // The streak carries on from where the last launch left it.
    ManagerStatistics::RecordMatch(Won(Difficulty::Hard, 150));
    Relaunch();
    // The win at 150 is below the stored best, so 156 stays while played, won and both streaks go
    // from 2 to 3.
    EXPECT_EQ(ManagerStatistics::Load().At(Difficulty::Hard), (LevelRecord{3, 3, 0, 156, 3, 3}));
}

TEST_F(StatisticsStoreTest, TheExpertKeepsFiguresOfItsOwnBesideTheLevelsKeptBefore) {
    // A record saved before the Expert came: its keys are read as they were.
    Engine::Preferences::Store().SetString(ManagerSave::kSaveKey,
                                           "StatsHardPlayed::4||StatsHardWon::3||StatsHardBestScore::140");
    // The hand-written string has to be saved before the relaunch, which is to find it as an
    // earlier launch would have left it.
    ASSERT_TRUE(Engine::Preferences::Store().Save());
    Relaunch();
    ManagerStatistics::RecordMatch(Won(Difficulty::Expert, 104));
    ManagerStatistics::RecordMatch(Lost(Difficulty::Expert, 61));

    Relaunch();
    const PlayerRecord record = ManagerStatistics::Load();
    // The win at 104 makes a streak of 1, then the loss sets the streak back to 0 and leaves the
    // best streak at 1.
    EXPECT_EQ(record.At(Difficulty::Expert), (LevelRecord{2, 1, 0, 104, 0, 1}));
    // The names absent from the old string read as 0. The three figures it holds are untouched by
    // the Expert matches, as is the gap between 4 played and 3 won.
    EXPECT_EQ(record.At(Difficulty::Hard), (LevelRecord{4, 3, 0, 140, 0, 0}));
    const std::string stored = StoredSaveString();
    EXPECT_NE(stored.find("StatsHardPlayed::4||StatsHardWon::3||"), std::string::npos) << stored;
    // The six Expert figures must stand side by side in this order, so the search is for the whole
    // run and not for each name alone.
    EXPECT_NE(stored.find("StatsExpertPlayed::2||StatsExpertWon::1||StatsExpertLostOnTime::0||"
                          "StatsExpertBestScore::104||StatsExpertStreak::0||StatsExpertBestStreak::1"),
              std::string::npos)
        << stored;
}

TEST_F(StatisticsStoreTest, TheFiguresJoinTheOtherSavedVariablesInTheSameForm) {
    ManagerSave::SetBool("cookie", true, true);
    ManagerStatistics::RecordMatch(Won(Difficulty::Easy, 151));
    const std::string stored = StoredSaveString();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. It also fixes the order: the variable set first comes first, and the closing
    // separator shows that more figures follow Easy's.
    EXPECT_EQ(stored.rfind("cookie::t||StatsEasyPlayed::1||StatsEasyWon::1||StatsEasyLostOnTime::0||"
                           "StatsEasyBestScore::151||StatsEasyStreak::1||StatsEasyBestStreak::1||",
                           0),
              0u)
        << stored;
    // No Hard match was recorded, yet its figures are written as 0: recording one match writes the
    // other levels of that record too.
    EXPECT_NE(stored.find("||StatsHardBestStreak::0"), std::string::npos) << stored;

    Relaunch();
    EXPECT_TRUE(ManagerSave::GetBool("cookie", false)) << "the variables saved before are kept";
}

// The string holds four bad Hard figures: one that is not a number, one negative, one too large
// for 32 bits and one empty. Each must read as 0 without spoiling the sound Easy figure beside
// them.
TEST_F(StatisticsStoreTest, MissingOrDamagedFiguresReadAsNoughtAndReadingSavesNothing) {
    Engine::Preferences::Store().SetString(ManagerSave::kSaveKey,
                                           "StatsHardPlayed::x||StatsHardWon::-4||StatsHardBestScore::"
                                           "99999999999||StatsHardStreak::||StatsEasyPlayed::7");
    ASSERT_TRUE(Engine::Preferences::Store().Save());
    Relaunch();
    const PlayerRecord record = ManagerStatistics::Load();
    EXPECT_EQ(record.At(Difficulty::Hard), LevelRecord{});
    EXPECT_EQ(record.At(Difficulty::Easy).played, 7);
    // The string has five name and value pairs, so five variables after the load means that the
    // missing figures were answered with 0 and not added.
    EXPECT_EQ(ManagerSave::PlayerVars().size(), 5u) << "a read makes no variable";

    Relaunch();
    // The result is dropped on purpose: the load is here only for what it might leave behind,
    // which the save on the next line would then write out.
    ManagerStatistics::Load();
    ManagerSave::SetBool("cookie", true, true);
    EXPECT_EQ(StoredSaveString().find("StatsNormal"), std::string::npos)
        << "the figures never read are not written by another save";
}

TEST_F(StatisticsStoreTest, MatchesEndedWhileTheRecordIsNotKeptLeaveItAlone) {
    ManagerStatistics::RecordMatch(Won(Difficulty::Normal, 151));
    ManagerStatistics::KeepRecord(false);
    ManagerStatistics::RecordMatch(Won(Difficulty::Normal, 170));
    ManagerStatistics::RecordMatch(Lost(Difficulty::Hard, 10));
    // The relaunch turns the keeping on again, so the checks below read what was stored while it
    // was off.
    Relaunch();
    // Had the second match been counted, it would show here as 2 played and a best score of 170.
    EXPECT_EQ(ManagerStatistics::Load().At(Difficulty::Normal), (LevelRecord{1, 1, 0, 151, 1, 1}));
    EXPECT_EQ(ManagerStatistics::Load().At(Difficulty::Hard), LevelRecord{});
}

TEST_F(StatisticsStoreTest, AResetClearsEveryLevelForGoodAndKeepsTheOtherVariables) {
    ManagerSave::SetBool("haptics", true, true);
    ManagerStatistics::RecordMatch(Won(Difficulty::Easy, 151));
    ManagerStatistics::RecordMatch(Won(Difficulty::Hard, 153));
    EXPECT_TRUE(ManagerStatistics::Reset());
    // Reading after a relaunch proves that the stored figures were cleared, not just the values
    // held in memory.
    Relaunch();
    EXPECT_EQ(ManagerStatistics::Load(), PlayerRecord{});
    EXPECT_TRUE(ManagerSave::GetBool("haptics", false));
}

// Each variant keeps its own record under its own names; All Fives keeps the names it always had, so no
// saved record is lost. A reset clears them all.
TEST_F(StatisticsStoreTest, EachVariantKeepsItsOwnRecordAndAResetClearsThemAll) {
    using VornTemplates::Domino::Model::Variant;
    // The match is taken by value, so the variant is set on a copy and the builders need no
    // parameter for it.
    auto in = [](Controller::MatchSummary match, Variant variant) {
        match.variant = variant;
        return match;
    };
    ManagerStatistics::RecordMatch(Won(Difficulty::Hard, 151));
    ManagerStatistics::RecordMatch(in(Won(Difficulty::Hard, 104), Variant::Draw));
    ManagerStatistics::RecordMatch(in(Lost(Difficulty::Hard, 30), Variant::Draw));
    ManagerStatistics::RecordMatch(in(Won(Difficulty::Easy, 63), Variant::FivesAndThrees));
    Relaunch();
    // Loading without a variant gives the record of the matches that named none; the Draw matches
    // at the same level must not show in it.
    EXPECT_EQ(ManagerStatistics::Load().At(Difficulty::Hard), (LevelRecord{1, 1, 0, 151, 1, 1}));
    // The loss at 30 ends the streak but leaves the best score at 104 and the best streak at 1.
    EXPECT_EQ(ManagerStatistics::Load(Variant::Draw).At(Difficulty::Hard), (LevelRecord{2, 1, 0, 104, 0, 1}));
    EXPECT_EQ(ManagerStatistics::Load(Variant::FivesAndThrees).At(Difficulty::Easy),
              (LevelRecord{1, 1, 0, 63, 1, 1}));
    EXPECT_EQ(ManagerStatistics::Load(Variant::Block), PlayerRecord{});
    const std::string stored = StoredSaveString();
    EXPECT_NE(stored.find("||StatsHardPlayed::1||"), std::string::npos) << stored;
    EXPECT_NE(stored.find("StatsDrawHardPlayed::2||"), std::string::npos) << stored;
    EXPECT_NE(stored.find("StatsFivesAndThreesEasyBestScore::63||"), std::string::npos) << stored;

    EXPECT_TRUE(ManagerStatistics::Reset());
    Relaunch();
    // Going through the full list of variants also covers those with no match recorded here.
    for (const Variant variant : VornTemplates::Domino::Model::AllVariants()) {
        EXPECT_EQ(ManagerStatistics::Load(variant), PlayerRecord{})
            << VornTemplates::Domino::Model::VariantName(variant);
    }
}

}  // namespace
