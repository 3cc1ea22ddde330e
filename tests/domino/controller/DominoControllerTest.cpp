#include "domino/controller/DominoController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "domino/controller/AIController.h"
#include "domino/controller/DifficultySetting.h"
#include "domino/controller/MovementValidatorController.h"
#include "domino/controller/TileWorldRootHandler.h"
#include "domino/controller/TimerController.h"
#include "domino/controller/tile/TileMove.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "support/BoardFixture.h"
#include "support/doubles/RecordingBoneyardView.h"
#include "support/doubles/RecordingCameraController.h"
#include "support/doubles/RecordingDominoTileView.h"
#include "support/doubles/RecordingMovementAssistant.h"
#include "support/doubles/RecordingPlayer2ViewInfo.h"
#include "support/doubles/RecordingPopupHandler.h"
#include "support/doubles/RecordingScoreView.h"
#include "support/doubles/RecordingSoundController.h"
#include "support/doubles/RecordingTilesUICollectionsView.h"
#include "support/doubles/RecordingTimerView.h"
#include "support/doubles/RecordingTurnControllerView.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::AIController;
using Controller::AudioID;
using Controller::DominoController;
using Controller::DominoTileWorld;
using Controller::TimerController;
using Model::Owner;
using Model::ServiceLocator;
using Model::TilePlace;

// The hand view as the opponent and the domino bonus need it: one on-screen node per hand tile, kept
// in step with what the match controller tells it, and the first boneyard tile as the "random" draw.
class HandMirrorView : public RecordingTilesUICollectionsView {
public:
    std::vector<Engine::Node*> TilesUIPlayer1() const override { return _nodes[0]; }
    std::vector<Engine::Node*> TilesUIPlayer2() const override { return _nodes[1]; }
    DominoTileWorld* GetRandomBoneyardTile() override {
        if (lists == nullptr || lists->Boneyard().empty()) {
            return nullptr;
        }
        return lists->Boneyard().front();
    }
    void SetUITiles(const std::vector<DominoTileWorld*>& tiles, Owner owner) override {
        RecordingTilesUICollectionsView::SetUITiles(tiles, owner);
        Clear(owner);
        for (DominoTileWorld* tile : tiles) {
            Add(tile, owner);
        }
    }
    void AddTileFromBoneyard(DominoTileWorld* tile, Owner owner) override {
        RecordingTilesUICollectionsView::AddTileFromBoneyard(tile, owner);
        Add(tile, owner);
    }
    void Remove(DominoTileWorld* tile, Owner owner) override {
        RecordingTilesUICollectionsView::Remove(tile, owner);
        auto& nodes = _nodes[Side(owner)];
        for (auto it = nodes.begin(); it != nodes.end(); ++it) {
            if ((*it)->GetComponent<RecordingDominoTileView>()->worldTile == tile) {
                Engine::Node::Destroy(*it);
                nodes.erase(it);
                return;
            }
        }
    }
    void ResetTiles() override {
        RecordingTilesUICollectionsView::ResetTiles();
        Clear(Owner::Player1);
        Clear(Owner::Player2);
    }

    // The boneyard shown, asked afresh at every draw.
    Controller::TileCollections* lists = nullptr;

private:
    static int Side(Owner owner) { return owner == Owner::Player1 ? 0 : 1; }
    void Add(DominoTileWorld* tile, Owner owner) {
        Engine::Node* node = Engine::Node::Create("TileUI", nullptr);
        // The computer's hand shows along the top of the screen.
        node->Position(
            {static_cast<float>(_nodes[Side(owner)].size()), owner == Owner::Player1 ? -6.0f : 6.0f, 0});
        // Remove finds the node again through the tile stored in this component.
        node->AddComponent<RecordingDominoTileView>(tile);
        _nodes[Side(owner)].push_back(node);
    }
    void Clear(Owner owner) {
        for (Engine::Node* node : _nodes[Side(owner)]) {
            Engine::Node::Destroy(node);
        }
        _nodes[Side(owner)].clear();
    }
    std::vector<Engine::Node*> _nodes[2];
};

// A whole match on the shipped tile set with the real controller, timer and opponent; only the views
// and the popups are doubles. Tests deal the hands they need after the real shuffle.
class DominoControllerTest : public BoardFixture {
protected:
    using Tiles = std::vector<DominoTileWorld*>;

    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Random::Seed(5);
        ServiceLocator& services = ServiceLocator::Instance();
        services.Set<View::ITurnControllerView>(&turnView);
        services.Set<View::IBoneyardView>(&boneyardView);
        services.Set<View::IMovementAssistant>(&assistant);
        services.Set<View::ITilesUICollectionsView>(&hands);
        services.Set<View::IScoreView>(&scoreView);
        services.Set<Controller::ISoundController>(&sound);
        services.Set<Controller::ICameraController>(&camera);
        services.Set<View::IPopupHandler>(&popups);
        services.Set<View::IPlayer2ViewInfo>(&player2Info);
        services.Set<View::ITimerView>(&timerView);

        set = MakeShippedSet();
        Engine::Node* node = Engine::Node::Create("DominoController");
        match = node->AddComponent<DominoController>();
        match->tilesCollections.AllDominoWorldTiles(set);
        timer = node->AddComponent<TimerController>();
        opponent = node->AddComponent<AIController>();
        hands.lists = &match->tilesCollections;
        StepFrame();
        match->StartDominoGame();
    }

    DominoTileWorld* Tile(int up, int down) const {
        for (DominoTileWorld* tile : set) {
            // The shipped tiles carry their lower value first, so the arguments are sorted and
            // Tile(6, 1) finds 1|6.
            if (tile->Model.UpValue == std::min(up, down) && tile->Model.DownValue == std::max(up, down)) {
                return tile;
            }
        }
        // Marks the test as failed without stopping it; the caller goes on with a null tile.
        ADD_FAILURE() << "no tile " << up << "|" << down;
        return nullptr;
    }
    Tiles TilesOf(const std::vector<std::pair<int, int>>& values) const {
        Tiles tiles;
        for (auto [up, down] : values) {
            tiles.push_back(Tile(up, down));
        }
        return tiles;
    }

    // Replaces the shuffled deal; the boneyard is drawn from the front. Tiles given to nobody are
    // parked but stay in the set, so the next deal has all 28 again.
    void Deal(const Tiles& p1, const Tiles& p2, const Tiles& boneyard) {
        Controller::TileCollections& lists = match->tilesCollections;
        // The deal is written to the lists, to the match model, to the scene roots and to the hand
        // view. Leaving one out would let the screen and the rules disagree about who holds what.
        lists.GetPlayerDeck(Owner::Player1) = p1;
        lists.GetPlayerDeck(Owner::Player2) = p2;
        lists.Boneyard() = boneyard;
        // The match model is dealt the same hands: it decides every move from here.
        match->DealHands(p1, p2, boneyard);
        // Puts the full 28 back, as dealing takes tiles from this list.
        lists.AllDominoWorldTiles(set);
        // All tiles are parked first, so those from the earlier shuffle leave their stacks; after
        // that just the two hands are moved. Boneyard tiles stay parked as well.
        for (DominoTileWorld* tile : set) {
            roots->SetRoot(TilePlace::InitMatch, tile);
        }
        for (Owner owner : {Owner::Player1, Owner::Player2}) {
            for (DominoTileWorld* tile : lists.GetPlayerDeck(owner)) {
                roots->SetRoot(owner == Owner::Player1 ? TilePlace::Player1Stack : TilePlace::Player2Stack,
                               tile);
                tile->SetOwner(owner);
            }
            // Comes last, when the deck already holds the new hand that the view copies into
            // nodes.
            hands.SetUITiles(lists.GetPlayerDeck(owner), owner);
        }
    }

    // What the human's drag does on release, then the slide to the board, whose end reports the move.
    void HumanPlays(DominoTileWorld* tile) {
        // Stays empty until a place is found, which separates "fits nowhere" from a join that the
        // match refuses.
        std::optional<Validation> join;
        if (match->tilesCollections.MovementsDoneCount() == 0) {
            // The first tile has nothing to join, so it is its own partner and uses up no side.
            join = Validation(true, TileFacing::Up, Model::DirTileUsed::none, Model::DirTileUsed::none, {},
                              tile, tile);
        } else {
            for (DominoTileWorld* boardTile : match->tilesCollections.GetOpenTiles()) {
                // The first open tile that accepts wins, in the order of the open list. A test
                // that needs a certain place must deal hands where just one fits.
                Validation v = Controller::MovementValidatorController::GetValidatedPosition(tile, boardTile);
                if (v.IsValidated) {
                    join = v;
                    break;
                }
            }
        }
        // An ASSERT in a helper leaves the helper and not the test, so later checks in the test
        // may fail as a consequence.
        ASSERT_TRUE(join.has_value()) << "the human's tile fits nowhere";
        ASSERT_TRUE(Controller::TileMove::Play(*join, Owner::Player1, true)) << "the match refused the move";
        // The turn passes when Play returns, but the points arrive with the end of the slide, so
        // tests read scores after this wait.
        StepSeconds(0.5f);
    }

    int Points(Owner owner) { return match->Score().Points(owner); }
    size_t Hand(Owner owner) { return match->tilesCollections.GetPlayerDeck(owner).size(); }
    int LogCount(const std::string& line) const {
        // Whole lines are compared, so the near twins "No more pieces" and "Not more pieces" are
        // counted apart.
        const auto lines = Engine::Log::CapturedTexts();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Seven tiles each leave 28 - 14 = 14 in the boneyard. The human always starts, whoever ended
    // the last deal.
    void ExpectFreshDeal() {
        EXPECT_EQ(match->tilesCollections.MovementsDoneCount(), 0);
        EXPECT_EQ(Hand(Owner::Player1), 7u);
        EXPECT_EQ(Hand(Owner::Player2), 7u);
        EXPECT_EQ(match->tilesCollections.BoneyardCount(), 14);
        EXPECT_EQ(match->CurrentTurn(), Owner::Player1);
    }

    RecordingTurnControllerView turnView;
    RecordingBoneyardView boneyardView;
    RecordingMovementAssistant assistant;
    HandMirrorView hands;
    RecordingScoreView scoreView;
    RecordingSoundController sound;
    RecordingCameraController camera;
    RecordingPopupHandler popups;
    RecordingPlayer2ViewInfo player2Info;
    RecordingTimerView timerView;
    Tiles set;
    DominoController* match = nullptr;
    TimerController* timer = nullptr;
    AIController* opponent = nullptr;
};

// Long enough for the last tile to land and its points to show before the end window opens.
constexpr float kEndWindowWait = DominoController::kFinalScoreShown + 0.5f;

TEST_F(DominoControllerTest, PassingTheTargetEndsTheMatchWithAPopupAndTheNextStartsAtZero) {
    struct Case {
        const char* name;
        Owner winner;
        const char* title;
        const char* scores;
        float computerThinks;
    };
    // The human opens with 0|5 (5 points); the computer answers 5|5 on the 5, which leaves the 0 and the
    // double's 5 open: 5 points.
    const Case cases[] = {
        {"human", Owner::Player1, "Victory!", "You: 105<br>Computer: 0<br>Time played: 0:0", 0.0f},
        {"computer", Owner::Player2, "Defeat!", "You: 5<br>Computer: 105<br>Time played: 0:0",
         AIController::kMaxThinkSeconds + 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        match->ResetGame();
        popups.popup = RecordingPopup{};
        match->Score().AddPoints(c.winner, 100);
        Deal(TilesOf({{0, 5}, {6, 6}, {1, 1}}), TilesOf({{5, 5}, {0, 0}}), TilesOf({{2, 3}}));
        HumanPlays(Tile(0, 5));
        StepSeconds(c.computerThinks);
        // The window waits for the last points to show on the scoreboard.
        if (c.computerThinks == 0.0f) {
            EXPECT_TRUE(popups.requested.empty()) << "the window opened as the winning tile landed";
        }
        StepSeconds(kEndWindowWait);

        ASSERT_FALSE(popups.requested.empty())
            << "board " << match->tilesCollections.MovementsDoneCount() << " p1 " << Points(Owner::Player1)
            << " p2 " << Points(Owner::Player2);
        EXPECT_EQ(popups.requested.back(), DominoController::K_POPUP_WINLOSE);
        EXPECT_TRUE(popups.popup.isOpen);
        EXPECT_EQ(popups.popup.tittle, c.title);
        EXPECT_EQ(popups.popup.description.rfind(c.scores, 0), 0u) << popups.popup.description;
        // Behind the window the scoreboard still shows how the match ended.
        EXPECT_EQ(Points(c.winner), 105);
        ASSERT_EQ(popups.popup.buttons.size(), 1u);
        EXPECT_EQ(popups.popup.buttons[0].text, "Play again");

        const int resetsBefore = LogCount("ResetGame");
        popups.popup.Click(0);
        EXPECT_FALSE(popups.popup.isOpen);
        EXPECT_EQ(LogCount("ResetGame"), resetsBefore + 1);
        ExpectFreshDeal();
        EXPECT_EQ(Points(c.winner), 0);
        // After the human's win the computer was still thinking; that thought belongs to the old game.
        StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
        EXPECT_EQ(match->tilesCollections.MovementsDoneCount(), 0);
    }
}

TEST_F(DominoControllerTest, DominoCountsTheOtherHandAndTheNextDealKeepsTheScores) {
    // The human holds a single tile, so the opening move empties the hand.
    Deal(TilesOf({{2, 3}}), TilesOf({{0, 0}, {0, 1}, {1, 1}, {4, 4}, {5, 6}, {6, 6}, {0, 6}}),
         TilesOf({{1, 2}}));
    HumanPlays(Tile(2, 3));
    EXPECT_EQ(match->tilesCollections.MovementsDoneCount(), 1);
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), AudioID::DOMINO), 1);
    // The move has been scored and the sound played, but the new deal waits for the bonus to
    // finish.
    EXPECT_EQ(LogCount("ResetGame"), 0);

    StepSeconds(10.0f);
    // Read after the reset, which shows that a new deal inside a match leaves the scores alone.
    // The popup list stays empty because 35 is below the target.
    EXPECT_EQ(Points(Owner::Player1), 35);
    EXPECT_EQ(Points(Owner::Player2), 0);
    EXPECT_EQ(LogCount("ResetGame"), 1);
    EXPECT_EQ(LogCount("MANAGER ADS INTER"), 1);
    EXPECT_TRUE(popups.requested.empty());
    ExpectFreshDeal();
}

TEST_F(DominoControllerTest, EveryNewDealAsksForAnInterstitialFirst) {
    std::vector<std::string> order;
    // The request function belongs to the class and not to one controller, so it stays set until
    // somebody replaces it.
    DominoController::InterstitialRequest([&order] { order.push_back("interstitial"); });
    match->ResetGame();
    DominoController::InterstitialRequest(nullptr);  // it points at this test's list
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(LogCount("ResetGame"), 1);
}

TEST_F(DominoControllerTest, TheComputerDrawsUntilItCanPlay) {
    // Nothing in the computer's hand has a 6, and neither do the first two boneyard tiles; the
    // third, 4|6, fits. The human keeps 0|4, which can go on the new open 4, so the match carries
    // on normally after the computer's move.
    Deal(TilesOf({{6, 6}, {0, 4}}), TilesOf({{0, 1}, {0, 2}, {1, 2}, {0, 0}, {1, 1}, {2, 2}, {0, 3}}),
         TilesOf({{1, 3}, {2, 3}, {4, 6}, {5, 5}}));
    HumanPlays(Tile(6, 6));
    // Room for three draws and one move at the longest thinking time.
    StepSeconds(4 * AIController::kMaxThinkSeconds + 0.5f);

    EXPECT_EQ(player2Info.shown, std::vector<std::string>(3, "Taking token from boneyard.."));
    // 7 tiles, plus 3 drawn, minus the one laid. Of the four boneyard tiles one is left.
    EXPECT_EQ(Hand(Owner::Player2), 9u);
    ASSERT_EQ(match->tilesCollections.MovementsDoneCount(), 2);
    EXPECT_EQ(match->tilesCollections.MovementsDone().back(), Tile(4, 6));
    EXPECT_EQ(match->tilesCollections.BoneyardCount(), 1);
    EXPECT_EQ(match->CurrentTurn(), Owner::Player1);
}

TEST_F(DominoControllerTest, ABlockedComputerWithAnEmptyBoneyardDealsAgain) {
    Deal(TilesOf({{6, 6}, {0, 4}}), TilesOf({{0, 1}, {0, 2}}), {});
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);

    EXPECT_EQ(LogCount("No more pieces"), 1);
    EXPECT_EQ(LogCount("ResetGame"), 0) << "the blocked board shows for a moment first";
    EXPECT_EQ(match->tilesCollections.MovementsDoneCount(), 1);

    StepSeconds(DominoController::kGameEndHold + 0.1f);
    EXPECT_EQ(LogCount("No more pieces"), 1);
    EXPECT_EQ(LogCount("ResetGame"), 1);
    EXPECT_EQ(Points(Owner::Player1), 0);
    ExpectFreshDeal();
}

// The game put away left the human with nothing to lay; the new deal's empty board takes anything, so
// the boneyard panel stays shut.
TEST_F(DominoControllerTest, ANewDealNeverOpensTheBoneyard) {
    Deal(TilesOf({{6, 6}, {0, 4}}), TilesOf({{0, 1}, {0, 2}}), {});
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(LogCount("No more pieces"), 1) << "the computer is blocked";
    ASSERT_FALSE(match->MatchModel().CanPlay(Owner::Player1)) << "and so is the human";
    const int openedBefore = boneyardView.opened;
    StepSeconds(DominoController::kGameEndHold + 0.1f);
    ASSERT_EQ(LogCount("ResetGame"), 1);
    ExpectFreshDeal();
    EXPECT_EQ(boneyardView.opened, openedBefore);
}

// However the human stands, running out of time loses, and the text shows the scores as they stood.
TEST_F(DominoControllerTest, RunningOutOfTimeLosesTheMatch) {
    match->Score().AddPoints(Owner::Player1, 40);
    match->Score().AddPoints(Owner::Player2, 20);
    timer->SumTime(-297.0f);
    StepSeconds(3.5f + kEndWindowWait);

    EXPECT_EQ(popups.popup.tittle, "Lose Game!");
    EXPECT_EQ(popups.popup.description,
              "Time is up<br>You: 40<br>Computer: 20<br>Time played: 0:03<br>All Fives to 100");
    EXPECT_EQ(Points(Owner::Player1), 40);
    EXPECT_EQ(Points(Owner::Player2), 20);
    popups.popup.Click(0);
    EXPECT_EQ(Points(Owner::Player1), 0);
    EXPECT_EQ(Points(Owner::Player2), 0);
    ExpectFreshDeal();
}

TEST_F(DominoControllerTest, EachMatchEndReportsItsScoresDealsAndMoves) {
    std::vector<Controller::MatchSummary> ends;
    match->onMatchEnd.Add([&ends](const Controller::MatchSummary& summary) { ends.push_back(summary); });
    match->Score().AddPoints(Owner::Player1, 100);
    Deal(TilesOf({{0, 5}, {6, 6}, {1, 1}}), TilesOf({{5, 5}, {0, 0}}), TilesOf({{2, 3}}));
    HumanPlays(Tile(0, 5));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].winner, Owner::Player1);
    EXPECT_EQ(ends[0].player1Score, 105);
    EXPECT_EQ(ends[0].moves, 1);
    EXPECT_GE(ends[0].games, 1);
    EXPECT_FALSE(ends[0].timedOut);

    StepSeconds(kEndWindowWait);
    popups.popup.Click(0);
    timer->SumTime(-299.0f);
    StepSeconds(2.5f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FALSE(ends[1].winner.has_value());
    EXPECT_TRUE(ends[1].timedOut);
    EXPECT_EQ(ends[1].games, 1) << "a new match counts its deals afresh";
    EXPECT_EQ(ends[1].moves, 0);
}

// A level changed in the middle of a match cannot lend an easier opponent's result to a harder level:
// the match counts at the easiest level the computer laid a tile at, or the level it started at.
TEST_F(DominoControllerTest, AMatchReportsTheEasiestLevelTheComputerPlayedAt) {
    using Controller::DifficultySetting;
    using Model::Difficulty;
    std::vector<Controller::MatchSummary> ends;
    match->onMatchEnd.Add([&ends](const Controller::MatchSummary& summary) { ends.push_back(summary); });
    // The match began at Normal; the computer lays its tile at Easy, and Hard comes too late.
    DifficultySetting::Store(Difficulty::Easy);
    Deal(TilesOf({{6, 6}, {0, 4}}), TilesOf({{6, 1}, {2, 2}}), TilesOf({{3, 3}}));
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.5f);
    ASSERT_EQ(match->tilesCollections.MovementsDoneCount(), 2) << "the computer laid its tile";
    DifficultySetting::Store(Difficulty::Hard);
    timer->SumTime(-299.0f);
    StepSeconds(2.5f);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].level, Difficulty::Easy);

    // The next match starts at Hard; an easier level chosen while the computer lays nothing changes
    // nothing.
    popups.popup.Click(0);
    DifficultySetting::Store(Difficulty::Easy);
    timer->SumTime(-299.0f);
    StepSeconds(2.5f);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1].level, Difficulty::Hard);
}

// A win popup left open must stay a win: the countdown stops with the match and restarts with the
// next deal.
TEST_F(DominoControllerTest, TheCountdownStopsWhenTheMatchIsWon) {
    match->Score().AddPoints(Owner::Player1, 100);
    Deal(TilesOf({{0, 5}, {6, 6}, {1, 1}}), TilesOf({{5, 5}, {0, 0}}), TilesOf({{2, 3}}));
    HumanPlays(Tile(0, 5));
    StepSeconds(kEndWindowWait);
    ASSERT_EQ(popups.popup.tittle, "Victory!");
    const std::size_t requests = popups.requested.size();
    StepSeconds(310.0f, 0.5);
    EXPECT_EQ(popups.popup.tittle, "Victory!");
    EXPECT_EQ(popups.requested.size(), requests) << "no second end popup";
    EXPECT_TRUE(timer->IsTimerPaused());

    popups.popup.Click(0);
    EXPECT_FALSE(timer->IsTimerPaused());
    StepSeconds(2.0f);
    EXPECT_EQ(timer->GetStringTime(), "4:57") << "a fresh countdown: 4:59 at once, then one a second";
}

TEST_F(DominoControllerTest, LeavingEarlyClearsEverythingAndStartsNothing) {
    match->Score().AddPoints(Owner::Player1, 30);
    // Neither hand is empty and the boneyard is, so a computer left to go on would find itself
    // blocked and start a new deal; the checks below show it does not.
    Deal(TilesOf({{6, 6}, {0, 4}}), TilesOf({{0, 1}, {0, 2}}), {});
    HumanPlays(Tile(6, 6));  // the computer is thinking now
    // Noted before leaving, because deals made so far may have played this sound.
    const auto refills = std::count(sound.played.begin(), sound.played.end(), AudioID::REFILL);

    match->StopDominoEarly();
    // Long enough for a pending think, a blocked pause and a reset to show if one of them had
    // survived.
    StepSeconds(10.0f);

    EXPECT_EQ(timerView.Text(), "0");
    EXPECT_EQ(match->tilesCollections.MovementsDoneCount(), 0);
    EXPECT_EQ(Hand(Owner::Player1), 0u);
    EXPECT_EQ(Hand(Owner::Player2), 0u);
    EXPECT_EQ(match->tilesCollections.BoneyardCount(), 0);
    // The laid tile and both hands are back in the full set, ready for another match.
    EXPECT_EQ(match->tilesCollections.AllDominoWorldTiles().size(), set.size());
    for (DominoTileWorld* tile : set) {
        EXPECT_EQ(tile->Model.Place, TilePlace::InitMatch);
    }
    EXPECT_EQ(Points(Owner::Player1), 0);
    EXPECT_GE(scoreView.resets, 1);
    EXPECT_GE(camera.resets, 1);
    EXPECT_GE(hands.resets, 1);
    EXPECT_EQ(LogCount("ResetGame"), 0);
    EXPECT_EQ(LogCount("No more pieces"), 0);
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), AudioID::REFILL), refills);
    EXPECT_TRUE(popups.requested.empty());
}

// Without this the game would sit still until the countdown ran out.
TEST_F(DominoControllerTest, AHumanWhoCanNeitherLayNorDrawGetsANewDeal) {
    Deal(TilesOf({{6, 6}, {0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {3, 3}}), TilesOf({{2, 6}, {4, 4}}), {});
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(match->tilesCollections.MovementsDoneCount(), 2);
    EXPECT_EQ(match->CurrentTurn(), Owner::Player1);
    EXPECT_EQ(LogCount("Not more pieces"), 1);
    EXPECT_EQ(LogCount("ResetGame"), 0);

    StepSeconds(DominoController::kGameEndHold + 0.1f);
    EXPECT_EQ(LogCount("ResetGame"), 1);
    ExpectFreshDeal();
}

// The last boneyard tile can leave the human as stuck as before.
TEST_F(DominoControllerTest, DrawingTheLastTileWithoutAPlayAlsoDealsAgain) {
    Deal(TilesOf({{6, 6}, {0, 0}, {0, 1}}), TilesOf({{2, 6}, {4, 4}}), TilesOf({{1, 1}}));
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(match->CurrentTurn(), Owner::Player1);
    EXPECT_EQ(LogCount("Not more pieces"), 0);

    match->AddTileFromBoneyard(Owner::Player1, Tile(1, 1));
    EXPECT_EQ(Hand(Owner::Player1), 3u);
    EXPECT_EQ(LogCount("Not more pieces"), 1);
    StepSeconds(DominoController::kGameEndHold + 0.1f);
    ExpectFreshDeal();
}

// A drawn tile that can be played shuts the boneyard there and then: one more tap must not draw again.
TEST_F(DominoControllerTest, APlayableDrawShutsTheBoneyardAtOnce) {
    // The drawn 2|5 fits the open 2. The 3|3 remains in the boneyard, so the closing below comes
    // from the playable tile and not from running out.
    Deal(TilesOf({{6, 6}, {0, 0}, {0, 1}}), TilesOf({{2, 6}, {4, 4}}), TilesOf({{2, 5}, {3, 3}}));
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(match->CurrentTurn(), Owner::Player1);
    ASSERT_EQ(boneyardView.opened, 1) << "the human cannot play and must draw";
    const int closedBefore = boneyardView.closed;

    match->AddTileFromBoneyard(Owner::Player1, Tile(2, 5));
    EXPECT_EQ(Hand(Owner::Player1), 3u);
    // The view must be told to refuse taps as well as to close.
    EXPECT_FALSE(boneyardView.allowTakeTiles);
    EXPECT_EQ(boneyardView.closed, closedBefore + 1);
}

// The panel opened for the human's draw does not stay through the computer's turn.
TEST_F(DominoControllerTest, TheHumansMoveShutsTheBoneyard) {
    // The human lays 2|5 on the open 2 and keeps 0|0, so the move passes the turn and does not end
    // the deal.
    Deal(TilesOf({{6, 6}, {0, 0}, {2, 5}}), TilesOf({{2, 6}, {4, 4}}), TilesOf({{3, 3}}));
    HumanPlays(Tile(6, 6));
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(match->CurrentTurn(), Owner::Player1);
    const int closedBefore = boneyardView.closed;
    HumanPlays(Tile(2, 5));
    EXPECT_EQ(match->CurrentTurn(), Owner::Player2);
    EXPECT_GT(boneyardView.closed, closedBefore);
}

TEST_F(DominoControllerTest, ABonusPastTheTargetWinsAtOnce) {
    match->Score().AddPoints(Owner::Player1, 95);
    Deal(TilesOf({{2, 3}}), TilesOf({{0, 0}, {0, 1}, {1, 1}, {4, 4}, {5, 6}, {6, 6}, {0, 6}}),
         TilesOf({{1, 2}}));
    HumanPlays(Tile(2, 3));
    StepSeconds(10.0f);

    EXPECT_EQ(popups.popup.tittle, "Victory!");
    EXPECT_EQ(popups.popup.description.rfind("You: 130<br>Computer: 0<br>", 0), 0u);
    EXPECT_EQ(Points(Owner::Player1), 130) << "still on the scoreboard behind the window";
    EXPECT_EQ(LogCount("ResetGame"), 0);
    popups.popup.Click(0);
    EXPECT_EQ(LogCount("ResetGame"), 1);
    ExpectFreshDeal();
}

TEST_F(DominoControllerTest, OnlyAnOpeningDoubleBecomesTheSpinner) {
    Deal(TilesOf({{3, 3}, {0, 0}}), TilesOf({{1, 3}, {4, 4}}), TilesOf({{1, 2}}));
    HumanPlays(Tile(3, 3));
    ASSERT_EQ(match->MatchModel().Board().size(), 1u);
    EXPECT_TRUE(match->MatchModel().Board().front().spinner);
    EXPECT_FALSE(match->IsFirstMovement());
    // One tile, upright: the box is the tile's own, half its width across and half its length along.
    ASSERT_FALSE(camera.framed.empty());
    EXPECT_EQ(camera.framed.back(), (Model::Bounds{{0, 0, 0}, {0.25f, 0.5f, 0}}));
}

// The screen shows the match model: the hand and boneyard lists hold its tiles in its order, the shown
// line its laid tiles with their sides and open ends, every laid piece its facing, the scores its points. A
// second tile dropped while the first is still on its way finds the turn passed: the match refuses it and it
// stays in the hand.
TEST_F(DominoControllerTest, TheTableShowsTheMatchModelAndAMoveOutOfTurnIsRefused) {
    Deal(TilesOf({{0, 5}, {5, 6}, {1, 1}}), TilesOf({{5, 5}, {0, 0}, {2, 4}}), TilesOf({{2, 3}, {4, 4}}));
    const Model::Match& model = match->MatchModel();
    const auto expectShowsModel = [&] {
        for (Owner owner : {Owner::Player1, Owner::Player2}) {
            const Tiles& shown = match->tilesCollections.GetPlayerDeck(owner);
            ASSERT_EQ(shown.size(), model.Hand(owner).size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const Model::Pips pips = model.PipsOf(model.Hand(owner)[i]);
                EXPECT_EQ(shown[i]->Model.UpValue, pips.up);
                EXPECT_EQ(shown[i]->Model.DownValue, pips.down);
            }
            EXPECT_EQ(Points(owner), model.Score(owner));
        }
        EXPECT_EQ(match->tilesCollections.Boneyard().size(), model.Boneyard().size());
        const Tiles& laid = match->tilesCollections.MovementsDone();
        const std::vector<Model::LaidTile> shown = match->tilesCollections.ShownLine();
        ASSERT_EQ(laid.size(), model.Board().size());
        ASSERT_EQ(shown.size(), model.Board().size());
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const Model::LaidTile& truth = model.Board()[i];
            EXPECT_EQ(match->NumberOf(laid[i]), truth.tile) << "laid tile " << i;
            EXPECT_EQ(shown[i].openValue, truth.openValue) << "laid tile " << i;
            EXPECT_EQ(shown[i].uses.UpUsed(), truth.uses.UpUsed()) << "laid tile " << i;
            EXPECT_EQ(shown[i].uses.DownUsed(), truth.uses.DownUsed()) << "laid tile " << i;
            EXPECT_EQ(shown[i].spinner, truth.spinner) << "laid tile " << i;
            EXPECT_EQ(laid[i]->RotationHandler.Rotation, truth.facing) << "laid tile " << i;
        }
    };

    Controller::TileMove::Play(Controller::TileMove::Opening(Tile(0, 5)), Owner::Player1, true);
    const Validation second =
        Controller::MovementValidatorController::GetValidatedPosition(Tile(5, 6), Tile(0, 5));
    ASSERT_TRUE(second.IsValidated);
    EXPECT_FALSE(Controller::TileMove::Play(second, Owner::Player1, true));
    EXPECT_EQ(Hand(Owner::Player1), 2u);
    EXPECT_NE(Tile(5, 6)->Model.Place, TilePlace::Board);
    EXPECT_EQ(model.Turn(), Owner::Player2);

    StepSeconds(0.5f);
    EXPECT_EQ(Points(Owner::Player1), 5);
    expectShowsModel();
    StepSeconds(AIController::kMaxThinkSeconds + 0.2f);
    ASSERT_EQ(match->tilesCollections.MovementsDoneCount(), 2) << "the computer answered";
    expectShowsModel();
    HumanPlays(Tile(5, 6));
    expectShowsModel();
}

}  // namespace
