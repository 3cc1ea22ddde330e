#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/interfaces/ITimer.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/match/Difficulty.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/ScoreView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedTextView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/ui/Text.h"
#include "integration/ManagerSave.h"
#include "integration/ManagerStatistics.h"
#include "support/GameSceneFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using VornTemplates::Domino::Model::Difficulty;
using VornTemplates::Domino::Model::Owner;

// The countdown running out at the awkward moments a player meets: while a domino's bonus is being
// counted and while the player's tile is still sliding to the board. Played in a real window as a
// player's run, which keeps the record in the preference file.
// When the countdown ends, and how soon the player answers the end window: at once, or after long
// enough for anything that could still be going on under it.
struct Moment {
    const char* name;
    bool domino;  // during a domino's bonus count, else while the player's tile slides
    bool answerAtOnce;
};

class CountdownEndTest : public GameSceneFixture, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        std::filesystem::remove(preferencesFile);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        std::filesystem::remove(preferencesFile);
    }

    bool StartWindowedMatch() {
        if (!OpenWindow(540, 960)) {
            return false;
        }
        LoadScene();
        ManagerStatistics::KeepRecord(true);
        StartMatch();
        return true;
    }

    // The countdown itself runs out: the timer finds nothing left at its next second.
    static void RunOutTheCountdown() { Controller::DependencyCache::Timer()->SumTime(-100000.0f); }

    // Every end-of-match window with this title open on screen.
    static int EndWindowsOpen(const std::string& title = "Lose Game!") {
        int open = 0;
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            auto* popup = root->GetComponent<View::PopupView>();
            if (popup != nullptr && root->ActiveInHierarchy() && popup->IsOpened() &&
                popup->_textTitle->GetText() == title) {
                ++open;
            }
        }
        return open;
    }

    static int MatchesPlayed() {
        int played = 0;
        for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            played += ManagerStatistics::Load().At(level).played;
        }
        return played;
    }
    static int MatchesLostOnTime() {
        int lost = 0;
        for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            lost += ManagerStatistics::Load().At(level).lostOnTime;
        }
        return lost;
    }

    // A figure summed over the levels as the preference file holds it, read back from the file
    // itself: what a later run of the game would find.
    int SavedFigure(const char* figure) const {
        const Engine::FilePreferenceStore file(preferencesFile,
                                               Engine::FilePreferenceStore::Access::ReadOnly);
        const std::string saved =
            std::string(ManagerSave::kEntrySeparator) + file.GetString(ManagerSave::kSaveKey);
        int total = 0;
        for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
            const std::string entry = ManagerSave::kEntrySeparator +
                                      ManagerStatistics::VarName(level, figure) +
                                      ManagerSave::kValueSeparator;
            const std::size_t at = saved.find(entry);
            if (at != std::string::npos) {
                total += std::atoi(saved.c_str() + at + entry.size());
            }
        }
        return total;
    }

    // The totals the score display shows.
    static std::string ShownScore(Owner owner) {
        auto* view = dynamic_cast<View::ScoreView*>(Controller::DependencyCache::ScoreView());
        const View::ScoreView::ScoreViewData* data = view != nullptr ? view->GetTargetText(owner) : nullptr;
        return data != nullptr ? data->TotalScoreTxt->TextUI()->GetText() : "?";
    }

    // What is on the table: the line, both hands and the boneyard, in tile counts.
    struct Table {
        std::size_t line, human, computer, boneyard;
        bool operator==(const Table&) const = default;
    };
    static Table TableNow() {
        auto& lists = Match()->tilesCollections;
        return {lists.MovementsDone().size(), lists.GetPlayerDeck(Owner::Player1).size(),
                lists.GetPlayerDeck(Owner::Player2).size(), lists.Boneyard().size()};
    }
};

TEST_P(CountdownEndTest, AnEndedMatchStaysEndedUntilThePlayerAnswers) {
    const bool domino = GetParam().domino;
    {
        if (!StartWindowedMatch()) {
            GTEST_SKIP() << "no display";
        }
        if (domino) {
            // One tile left: laying it empties the hand and the bonus starts counting.
            auto& hand = Match()->tilesCollections.GetPlayerDeck(Owner::Player1);
            while (hand.size() > 1) {
                Match()->RemoveTile(Owner::Player1, hand.back());
            }
            StepSeconds(1.0, kFrame);
            ASSERT_TRUE(PlayToBoard(Hands()->TilesUIPlayer1Views().front(), 0.3));
            StepSeconds(1.0, kFrame);
            ASSERT_NE(Engine::Node::Find("GameEndBanner"), nullptr) << "the bonus is counting";
        } else {
            // Released and on its way: the slide has not ended yet.
            ASSERT_TRUE(PlayToBoard(PlayableHandTile(), 0.05));
            ASSERT_EQ(Match()->CurrentTurn(), Owner::Player1) << "the move is reported when the tile lands";
        }
        const int playedBefore = MatchesPlayed();
        // The table as the countdown ends; a tile on its way still lands on the line.
        Table atTheEnd = TableNow();
        atTheEnd.line += domino ? 0 : 1;
        if (domino) {
            RunOutTheCountdown();
        } else {
            // The countdown counts whole seconds and the slide takes a fifth of one: the timer's own call
            // at zero, made while the tile is on its way.
            Match()->OnGameTimeEnd();
        }
        for (double waited = 0.0; waited < 5.0 && EndWindowsOpen() == 0; waited += kFrame) {
            StepFrame(kFrame);
        }
        ASSERT_EQ(EndWindowsOpen(), 1) << "Lose Game! is on screen";
        const std::int32_t humanPoints = Match()->MatchModel().Score(Owner::Player1);
        const std::string shownHuman = ShownScore(Owner::Player1);
        const std::string shownComputer = ShownScore(Owner::Player2);
        const std::size_t laidInModel = Match()->MatchModel().Board().size();
        EXPECT_TRUE(Match()->MatchModel().MatchOver()) << "the match refuses every move from now on";
        // Behind the window the score display says what the window says: the match's score, with a
        // bonus stopped halfway or a move still on its way.
        EXPECT_EQ(shownHuman, std::to_string(humanPoints)) << "the score display behind Lose Game!";
        EXPECT_EQ(shownComputer, std::to_string(Match()->MatchModel().Score(Owner::Player2)));

        // Long enough for any bonus, slide, computer's move, deal and a whole hidden countdown; or the
        // window's first frame, for a player who answers at once.
        if (!GetParam().answerAtOnce) {
            StepSeconds(static_cast<double>(Match()->_settings.TimerSecsEndMatch) + 20.0, 0.25);
        }
        EXPECT_EQ(EndWindowsOpen(), 1) << "one ended match on screen";
        EXPECT_EQ(TableNow(), atTheEnd) << "no move, draw or deal after Lose Game!";
        EXPECT_NE(Match()->CurrentTurn(), Owner::Player2);
        EXPECT_LE(Match()->MatchModel().Score(Owner::Player1), humanPoints) << "no bonus counted on";
        EXPECT_EQ(ShownScore(Owner::Player1), shownHuman) << "the score display stands as the match ended";
        EXPECT_EQ(ShownScore(Owner::Player2), shownComputer);
        EXPECT_EQ(Match()->MatchModel().Board().size(), laidInModel) << "nothing laid in the match either";
        EXPECT_TRUE(Match()->MatchModel().MatchOver());
        EXPECT_EQ(MatchesPlayed(), playedBefore + 1) << "one result in the statistics";
        EXPECT_EQ(MatchesLostOnTime(), 1);
        EXPECT_EQ(SavedFigure("Played"), MatchesPlayed()) << "and the same in the preference file";
        EXPECT_EQ(SavedFigure("LostOnTime"), 1);

        const Engine::Node* playAgain = PopupButton(OpenPopup("Lose Game!"), "Play again");
        ASSERT_NE(playAgain, nullptr);
        Tap(playAgain, 2.5);
        EXPECT_EQ(EndWindowsOpen(), 0);
        EXPECT_EQ(Match()->tilesCollections.MovementsDone().size(), 0u) << "a new match is dealt";
        // The new match's score display is the model's, now and after a move.
        StepSeconds(2.0, kFrame);
        EXPECT_EQ(ShownScore(Owner::Player1), std::to_string(Match()->MatchModel().Score(Owner::Player1)));
        EXPECT_EQ(ShownScore(Owner::Player2), std::to_string(Match()->MatchModel().Score(Owner::Player2)));
        ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
        ASSERT_TRUE(WaitForHumanTurn());
        StepSeconds(2.0, kFrame);
        EXPECT_EQ(ShownScore(Owner::Player1), std::to_string(Match()->MatchModel().Score(Owner::Player1)));
        EXPECT_EQ(ShownScore(Owner::Player2), std::to_string(Match()->MatchModel().Score(Owner::Player2)));
        EXPECT_EQ(MatchesPlayed(), playedBefore + 1) << "the new match has not ended";
        EXPECT_EQ(SavedFigure("Played"), playedBefore + 1);
    }
}

// A match ends once: the countdown running out under the window of a match just won is not a second
// result, and not a loss.
TEST_F(CountdownEndTest, ACountdownRunningOutAfterAWinChangesNothing) {
    if (!StartWindowedMatch()) {
        GTEST_SKIP() << "no display";
    }
    const int playedBefore = MatchesPlayed();
    Match()->Score().AddPoints(Owner::Player1, 101);
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    for (double waited = 0.0; waited < 5.0 && EndWindowsOpen("Victory!") == 0; waited += kFrame) {
        StepFrame(kFrame);
    }
    ASSERT_EQ(EndWindowsOpen("Victory!"), 1) << "the match is won";

    RunOutTheCountdown();
    StepSeconds(3.0, kFrame);
    EXPECT_EQ(EndWindowsOpen("Victory!"), 1);
    EXPECT_EQ(EndWindowsOpen("Lose Game!"), 0) << "a won match is not lost on time afterwards";
    EXPECT_EQ(Match()->MatchModel().Winner(), Owner::Player1);
    EXPECT_EQ(MatchesPlayed(), playedBefore + 1);
    EXPECT_EQ(MatchesLostOnTime(), 0);
    EXPECT_EQ(SavedFigure("Played"), playedBefore + 1);
    EXPECT_EQ(SavedFigure("Won"), 1);
    EXPECT_EQ(SavedFigure("LostOnTime"), 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, CountdownEndTest,
                         ::testing::Values(Moment{"DuringADominoBonus", true, false},
                                           Moment{"DuringTheSlide", false, false},
                                           Moment{"DuringADominoBonusAnsweredAtOnce", true, true},
                                           Moment{"DuringTheSlideAnsweredAtOnce", false, true}),
                         [](const ::testing::TestParamInfo<Moment>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
