// The player's record: counted when a match the player plays ends, at its level; shown on the
// Statistics page of the main menu; cleared only after the player says yes. Bot runs never touch it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "domino/controller/DominoController.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/mainmenu/StatisticsTableView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "integration/ManagerSave.h"
#include "integration/ManagerStatistics.h"
#include "support/DominoProcess.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"

namespace {

namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Difficulty;
using VornTemplates::Domino::Model::LevelRecord;
using VornTemplates::Domino::Model::MatchOutcome;
using VornTemplates::Domino::Model::PlayerRecord;

// The fixture gives each test its own preferences file and helpers that seed a record, find the
// Statistics table and read it back as one string. The tests then drive the game by taps and
// compare three views of the same figures: the page, the record ManagerStatistics loads, and the
// saved text on disk. Seeding has to come before the scene loads, because SeedRecord ends by
// starting a new run on the file it wrote. The window tests build on this fixture, while the bot
// test stands apart and runs the game as a separate process on its own folder.
class StatisticsPageTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        // A file left by an earlier run would add its figures to the ones a test expects.
        std::filesystem::remove(preferencesFile);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        // Deleted after the base teardown, so a write made during that teardown does not leave the
        // file behind.
        std::filesystem::remove(preferencesFile);
    }

    // A record as earlier launches left it in the player's file, before the game starts.
    void SeedRecord(const PlayerRecord& record) {
        Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(preferencesFile));
        // A failed assertion returns from this helper alone, so the new run is not started but the
        // calling test carries on.
        ASSERT_TRUE(ManagerStatistics::Save(record));
        NewRun();
    }

    // The order within a level matters: Normal wins first and then loses, so its running streak
    // falls back to 0 while its best streak stays 1. Hard's best score is its first one, 156,
    // which shows that later and lower scores do not replace it.
    static PlayerRecord ARecord() {
        PlayerRecord record;
        record.Add(Difficulty::Hard, MatchOutcome::Won, 156);
        record.Add(Difficulty::Hard, MatchOutcome::Won, 151);
        record.Add(Difficulty::Hard, MatchOutcome::Won, 153);
        record.Add(Difficulty::Easy, MatchOutcome::LostOnTime, 75);
        record.Add(Difficulty::Normal, MatchOutcome::Won, 162);
        record.Add(Difficulty::Normal, MatchOutcome::Lost, 40);
        return record;
    }

    // Takes the first table found under the scene's roots. Null means that no root holds one.
    static View::StatisticsTableView* Table() {
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            if (auto* table = root->GetComponentInChildren<View::StatisticsTableView>()) {
                return table;
            }
        }
        return nullptr;
    }

    // The cells as they read, row by row: "Played 1 2 3|Won ...".
    static std::string Shown() {
        const View::StatisticsTableView* table = Table();
        if (table == nullptr) {
            return "(no table)";
        }
        std::string text;
        // Each row is closed by a bar, the last one included, so expected strings must end in "|"
        // too.
        for (std::size_t row = 0; row < View::StatisticsTableView::kRows; ++row) {
            text += View::StatisticsTableView::kRowNames.at(row);
            for (const Engine::Text* cell : table->cells.at(row)) {
                text += " " + cell->GetText();
            }
            text += "|";
        }
        return text;
    }

    // Whole inside the window, and not drawn at nothing.
    static void ExpectInside(const Engine::Node* node, const std::string& what) {
        // A missing node ends this helper but not the test that called it, so callers that go on
        // to use the node check it themselves.
        ASSERT_NE(node, nullptr) << what;
        EXPECT_TRUE(node->ActiveInHierarchy()) << what;
        const ScreenBox b = BoxOnScreen(node);
        EXPECT_TRUE(InsideWindow(b) && b.right - b.left > 10.0f && b.top - b.bottom > 10.0f)
            << what << " at " << b << " in " << Engine::Screen::Width() << "x" << Engine::Screen::Height();
    }

    // What ARecord() reads as, with columns Easy, Normal, Hard and Expert. Hard's three wins give
    // 3 played, 3 won, best 156 and a streak of 3; Easy's loss on time still sets a best score of
    // 75. Expert was not played, so its best score is a dash and not 0.
    static constexpr const char* kSeeded =
        "Played 1 2 3 0|Won 0 1 3 0|Lost on time 1 0 0 0|Best score 75 162 156 -|Streak 0 0 3 0|"
        "Best streak 0 1 3 0|";
};

// The page in a real window under the virtual display, on the main menu of a game started on
// `ARecord()`.
class StatisticsWindowTest : public StatisticsPageTest {
protected:
    void SetUp() override {
        StatisticsPageTest::SetUp();
        // Seeded first: the earlier launches end before this one opens its window.
        SeedRecord(ARecord());
        if (!OpenWindow(540, 960)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        // Loaded last, so the scene starts with both the seeded record and the window in place.
        LoadScene();
    }
};

TEST_F(StatisticsWindowTest, ThePageOpensFromTheMainMenuWhollyInsideTheWindowAtPortraitSizes) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{320, 960}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        // The fixture already opened the window at 540x960, so the first round needs no resize and
        // the second goes to 320x960.
        if (Engine::Screen::Width() != size.width || Engine::Screen::Height() != size.height) {
            Resize(size.width, size.height);
        }
        ExpectInside(Engine::Node::Find("StatisticsButton"), "the menu's Statistics button");
        Tap(Engine::Node::Find("StatisticsButton"));  // the tap waits past the window's opening

        View::PopupView* page = OpenPopup("Statistics");
        ASSERT_NE(page, nullptr) << "the page is open once its animation is over";
        EXPECT_EQ(Shown(), kSeeded);
        ExpectInside(page->_popupRoot, "the page's window");
        const View::StatisticsTableView* table = Table();
        ASSERT_NE(table, nullptr);
        for (std::size_t row = 0; row < View::StatisticsTableView::kRows; ++row) {
            for (const Engine::Text* cell : table->cells.at(row)) {
                ExpectInside(cell->GetNode(),
                             std::string(View::StatisticsTableView::kRowNames.at(row)) + " cell");
            }
            // A cell's parent is its row, and the row's "Figure" child has to fit as well as the
            // cells.
            ExpectInside(table->cells.at(row).front()->GetNode()->Parent()->FindChild("Figure"),
                         View::StatisticsTableView::kRowNames.at(row));
        }
        ExpectInside(PopupButton(page, "Reset"), "Reset");
        ExpectInside(PopupButton(page, "Close"), "Close");
        Shoot("statistics_" + std::to_string(size.width) + "x" + std::to_string(size.height));

        Tap(PopupButton(page, "Close"));
        // Closing must leave no popup open, since the next size starts again from the menu's
        // button.
        EXPECT_EQ(OpenPopup(), nullptr);
    }
}

TEST_F(StatisticsWindowTest, ResetAsksFirstAndCancelKeepsTheFigures) {
    Tap(Engine::Node::Find("StatisticsButton"));
    View::PopupView* page = OpenPopup("Statistics");
    ASSERT_NE(page, nullptr);

    Tap(PopupButton(page, "Reset"));
    View::PopupView* question = OpenPopup("Reset statistics?");
    ASSERT_NE(question, nullptr) << "nothing is cleared without asking";
    // Checked while the question is still open: tapping Reset on the page must not have changed
    // the saved record yet.
    EXPECT_EQ(ManagerStatistics::Load(), ARecord());
    ExpectInside(question->_popupRoot, "the question");
    ExpectInside(PopupButton(question, "Reset"), "the question's Reset");
    ExpectInside(PopupButton(question, "Cancel"), "Cancel");
    Shoot("statistics_reset_question");

    Tap(PopupButton(question, "Cancel"));
    EXPECT_EQ(OpenPopup("Reset statistics?"), nullptr);
    // Comparing pointers shows that the same page is still there, not a new one opened in its
    // place.
    ASSERT_EQ(OpenPopup("Statistics"), page) << "back on the page as it was";
    EXPECT_EQ(Shown(), kSeeded);
    EXPECT_EQ(ManagerStatistics::Load(), ARecord());

    Tap(PopupButton(page, "Reset"));
    // The earlier question was closed by Cancel, so the new one has to be looked up again before
    // it is tapped.
    question = OpenPopup("Reset statistics?");
    ASSERT_NE(question, nullptr);
    Tap(PopupButton(question, "Reset"));
    EXPECT_EQ(OpenPopup("Reset statistics?"), nullptr);
    EXPECT_EQ(Shown(),
              "Played 0 0 0 0|Won 0 0 0 0|Lost on time 0 0 0 0|Best score - - - -|Streak 0 0 0 0|"
              "Best streak 0 0 0 0|")
        << "the page shows the cleared record at once";
    // A fresh store on the same file sees what was written there, not what the running game holds
    // in memory. Hard had 3 matches played, so finding 0 shows the reset was saved.
    Engine::FilePreferenceStore onDisk(preferencesFile);
    EXPECT_NE(onDisk.GetString(ManagerSave::kSaveKey, "").find("StatsHardPlayed::0"), std::string::npos)
        << "and the cleared record is on disk";
}

// The page opens on the record of the rules chosen on the main menu; its switch steps round the others.
TEST_F(StatisticsWindowTest, TheRulesSwitchShowsEachVariantsOwnRecord) {
    using VornTemplates::Domino::Model::Variant;
    // Draw gets figures that differ from the seeded ones: a single Easy win at 104. If the page
    // read the wrong variant's record, the strings below would not match.
    PlayerRecord draw;
    draw.Add(Difficulty::Easy, MatchOutcome::Won, 104);
    ASSERT_TRUE(ManagerStatistics::Save(draw, Variant::Draw));
    Tap(Engine::Node::Find("Rules"));  // the main menu's choice: Draw
    Tap(Engine::Node::Find("StatisticsButton"));
    View::PopupView* page = OpenPopup("Statistics");
    ASSERT_NE(page, nullptr);
    const Engine::Node* rules = Engine::Node::Find("StatisticsRules");
    ExpectInside(rules, "the rules switch");
    EXPECT_EQ(rules->GetComponentInChildren<Engine::Text>()->GetText(), "Rules: Draw");
    EXPECT_EQ(Shown(),
              "Played 1 0 0 0|Won 1 0 0 0|Lost on time 0 0 0 0|Best score 104 - - -|Streak 1 0 0 0|"
              "Best streak 1 0 0 0|");
    Tap(rules);
    EXPECT_EQ(rules->GetComponentInChildren<Engine::Text>()->GetText(), "Rules: Block");
    EXPECT_EQ(Shown(),
              "Played 0 0 0 0|Won 0 0 0 0|Lost on time 0 0 0 0|Best score - - - -|Streak 0 0 0 0|"
              "Best streak 0 0 0 0|");
    // Two steps on from Block, passing one other variant on the way to All Fives.
    Tap(rules);
    Tap(rules);
    EXPECT_EQ(rules->GetComponentInChildren<Engine::Text>()->GetText(), "Rules: All Fives");
    EXPECT_EQ(Shown(), kSeeded) << "All Fives keeps the record it always had";
    // The switch takes a row of the table's room: the last row still clears the buttons under it.
    const View::StatisticsTableView* table = Table();
    ASSERT_NE(table, nullptr);
    // The parent of a cell is its whole row, so the overlap checks cover the row's box and not
    // just one figure.
    const ScreenBox lastRow = BoxOnScreen(table->cells.back().front()->GetNode()->Parent());
    EXPECT_FALSE(Overlap(lastRow, BoxOnScreen(PopupButton(page, "Reset")))) << lastRow;
    EXPECT_FALSE(Overlap(BoxOnScreen(rules), BoxOnScreen(table->cells.front().front()->GetNode()->Parent())));
    Shoot("statistics_rules_switch");
}

// A match the player plays to its end counts at the level chosen for it; the record reads the same
// after a new start of the game.
TEST_F(StatisticsPageTest, AMatchPlayedToItsEndCountsAtItsLevel) {
    // Counting is switched on for this run; the test after this one leaves it out and expects an
    // unchanged record.
    ManagerStatistics::KeepRecord(true);
    LoadScene();
    Tap(Engine::Node::Find("Level"));  // Normal to Hard
    StartMatch();
    // Ends the match by the clock before the player has scored, which is expected to count as a
    // loss on time with a score of 0.
    Match()->OnGameTimeEnd();
    StepSeconds(2.0, kFrame);

    // And one at Expert, the level after Hard: its own column.
    RestartGame();
    ManagerStatistics::KeepRecord(true);
    // The chosen level outlasts the restart, so one tap leads from Hard to Expert.
    Tap(Engine::Node::Find("Level"));  // Hard to Expert
    StartMatch();
    Match()->OnGameTimeEnd();
    StepSeconds(2.0, kFrame);

    // Another restart before reading, so the figures come from what was saved and not from the run
    // that played the matches.
    RestartGame();
    const PlayerRecord record = ManagerStatistics::Load();
    EXPECT_EQ(record.At(Difficulty::Hard), (LevelRecord{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(record.At(Difficulty::Expert), (LevelRecord{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(record.At(Difficulty::Normal), LevelRecord{});
    Tap(Engine::Node::Find("StatisticsButton"));
    // Best score tells a played level from an unplayed one: Hard and Expert show 0 after their
    // scoreless losses, Easy and Normal show a dash.
    EXPECT_EQ(Shown(),
              "Played 0 0 1 1|Won 0 0 0 0|Lost on time 0 0 1 1|Best score - - 0 0|Streak 0 0 0 0|"
              "Best streak 0 0 0 0|");
}

// KeepRecord is not called here. The match ends in a win, which would raise the figures if it were
// counted.
TEST_F(StatisticsPageTest, AMatchEndedInARunThatDoesNotKeepTheRecordLeavesItAlone) {
    SeedRecord(ARecord());
    LoadScene();
    StartMatch();
    Match()->WinMatch();
    StepSeconds(2.0, kFrame);
    EXPECT_EQ(ManagerStatistics::Load(), ARecord());
}

// The headless bot plays with the player's data folder and leaves the record exactly as it was.
TEST(StatisticsCommandTest, TheHeadlessBotNeverTouchesTheRecord) {
    // The process id in the folder's name keeps test processes running at the same time apart.
    const std::filesystem::path dataDir =
        std::filesystem::path(::testing::TempDir()) / ("domino-stats-bot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    // Exactly two figures are stored, next to one unrelated entry, which is what the count at the
    // end relies on.
    const std::string earlier = "cookie::t||StatsNormalPlayed::4||StatsNormalWon::2";
    {
        // The block closes this store before the game process opens the same file.
        Engine::FilePreferenceStore store(dataDir / "preferences.json");
        store.SetString(ManagerSave::kSaveKey, earlier);
        ASSERT_TRUE(store.Save());
    }
    const DominoRun run =
        RunDomino("--headless --autoplay 2 --seed 4 --fixed-dt 0.05 --data-dir " + dataDir.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // Makes sure the bot really finished its two matches; without that, an unchanged record would
    // prove nothing.
    ASSERT_NE(run.output.find("\nautoplay: 2 matches"), std::string::npos) << run.output;

    Engine::FilePreferenceStore after(dataDir / "preferences.json");
    const std::string saved = after.GetString(ManagerSave::kSaveKey, "");
    EXPECT_NE(saved.find("StatsNormalPlayed::4||StatsNormalWon::2"), std::string::npos) << saved;
    std::size_t figures = 0;
    // Counts how often "Stats" occurs, moving one character past each hit. The two stored keys
    // give 2; a newly added key such as StatsHardPlayed would make it 3, even with the old figures
    // intact.
    for (std::size_t at = saved.find("Stats"); at != std::string::npos; at = saved.find("Stats", at + 1)) {
        ++figures;
    }
    EXPECT_EQ(figures, 2u) << "no figure added: " << saved;
    std::filesystem::remove_all(dataDir);
}

}  // namespace
