#include <gtest/gtest.h>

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
#include "engine/ui/Text.h"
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
class CountdownEndTest : public GameSceneFixture, public ::testing::WithParamInterface<bool> {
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

    // Every end-of-match window open on screen.
    static int EndWindowsOpen() {
        int open = 0;
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            auto* popup = root->GetComponent<View::PopupView>();
            if (popup != nullptr && root->ActiveInHierarchy() && popup->IsOpened() &&
                popup->_textTitle->GetText() == "Lose Game!") {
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

// The parameter: the countdown ends during a domino's bonus count (true) or during the slide (false).
TEST_P(CountdownEndTest, AnEndedMatchStaysEndedUntilThePlayerAnswers) {
    const bool domino = GetParam();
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
        StepSeconds(3.0, kFrame);
        ASSERT_EQ(EndWindowsOpen(), 1) << "Lose Game! is on screen";
        const std::int32_t humanPoints = Match()->MatchModel().Score(Owner::Player1);

        // Long enough for any bonus, slide, computer's move, deal and a whole hidden countdown.
        StepSeconds(static_cast<double>(Match()->_settings.TimerSecsEndMatch) + 20.0, 0.25);
        EXPECT_EQ(EndWindowsOpen(), 1) << "one ended match on screen";
        EXPECT_EQ(TableNow(), atTheEnd) << "no move, draw or deal after Lose Game!";
        EXPECT_NE(Match()->CurrentTurn(), Owner::Player2);
        EXPECT_LE(Match()->MatchModel().Score(Owner::Player1), humanPoints) << "no bonus counted on";
        EXPECT_EQ(MatchesPlayed(), playedBefore + 1) << "one result in the saved statistics";
        EXPECT_EQ(MatchesLostOnTime(), 1);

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
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, CountdownEndTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "DuringADominoBonus" : "DuringTheSlide";
                         });

}  // namespace
