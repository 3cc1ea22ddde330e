/*
 * Checks how points reach the match, the score view and the sounds. Open tiles are put on both the
 * match's line and a recorded board, and a scoring move is then read back as points, markers and a
 * sound. For a domino, the tiles left in the other hand are counted one by one on a timed
 * animation, which ends either in a new deal or in a win. The points belong to the match the
 * controller is attached to, so a test that needs another match has to attach it first.
 */
#include "domino/controller/ScoreController.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"
#include "support/BoardFixture.h"
#include "support/DoubleSix.h"
#include "support/doubles/RecordingDominoController.h"
#include "support/doubles/RecordingScoreView.h"
#include "support/doubles/RecordingSoundController.h"
#include "support/doubles/RecordingTileCollection.h"
#include "support/doubles/RecordingTilesUICollectionsView.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::AudioID;
using Controller::ScoreController;
using Model::Owner;
using Model::ServiceLocator;

// Puts recording doubles behind the services the score controller talks to, so that each test
// reads back what was shown, played or dealt. The score starts attached to the fixture's board
// match; GoOut attaches it to a match of its own.
class ScoreControllerTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        match = Engine::Node::Create("Match")->AddComponent<RecordingDominoController>();
        ServiceLocator& services = ServiceLocator::Instance();
        services.Set<Controller::IDominoController>(match);
        services.Set<Controller::ITileCollection>(&board);
        services.Set<Controller::ISoundController>(&sound);
        services.Set<View::IScoreView>(&scoreView);
        services.Set<View::ITilesUICollectionsView>(&hands);
        score.Config({});
        score.Attach(&matchBoard.Model());
    }

    // An open board tile showing `lastFree`, on the match's line and on the shown board.
    DominoTileWorld* Open(int up, int down, int lastFree, bool spinner = false,
                          const std::vector<Model::DirTileUsed>& used = {}) {
        // The line gives the match the pips to count, while the recorded board supplies the nodes
        // the markers start from. A tile missing from either would leave points and markers
        // disagreeing. The order of calls is kept in openTiles, and the marker check compares in
        // that order.
        DominoTileWorld* tile = MakeTile(up, down);
        matchBoard.PutOnLine(tile, Model::TileFacing::Up, used, spinner, lastFree);
        board.movementsDone.push_back(tile);
        board.openTiles.push_back(tile);
        return tile;
    }

    // `winner` lays its last tile while the other hand holds three (5 points each where a domino counts
    // the other hand), `pointsBefore` ahead; the score shows the match's points.
    void GoOut(Owner winner, int pointsBefore) {
        // Resuming a game sets up hands, turn and points directly, with no line and no boneyard.
        // Player1's hand and points come before Player2's whoever wins, hence the conditionals. A
        // failed ASSERT returns only from this helper, before the new match is attached, and the
        // calling test runs on.
        const Owner other = winner == Owner::Player1 ? Owner::Player2 : Owner::Player1;
        const std::vector<std::int32_t> last{0};
        const std::vector<std::int32_t> three{1, 2, 3};
        out = Model::Match(DoubleSix());
        ASSERT_TRUE(out.ResumeGame(
            {}, winner == Owner::Player1 ? last : three, winner == Owner::Player1 ? three : last, {}, winner,
            winner == Owner::Player1 ? pointsBefore : 0, winner == Owner::Player2 ? pointsBefore : 0));
        // Laying tile 0 empties the winner's hand and leaves tiles 1, 2 and 3 to be counted, 15
        // points in all.
        ASSERT_TRUE(out.Play(winner, 0, 0));
        ASSERT_EQ(out.Hand(other).size(), 3u);
        score.Attach(&out);
    }

    // On-screen hand tiles, one a row apart.
    std::vector<Engine::Node*> HandTiles(int count) {
        std::vector<Engine::Node*> tiles;
        for (int i = 0; i < count; ++i) {
            Engine::Node* tile = Engine::Node::Create("HandTile" + std::to_string(i));
            tile->LocalPosition({100.0f * static_cast<float>(i), -800.0f, 0.0f});
            tiles.push_back(tile);
        }
        return tiles;
    }

    RecordingDominoController* match = nullptr;
    RecordingTileCollection board;
    RecordingSoundController sound;
    RecordingScoreView scoreView;
    RecordingTilesUICollectionsView hands;
    ScoreController score;
    // Built with no tiles until GoOut assigns a real match. It is a member and not a local of
    // GoOut because the score goes on reading the match after that helper returns.
    Model::Match out{{}};
};

TEST_F(ScoreControllerTest, ScoresOpenEndsThatMakeAMultipleOfFive) {
    enum Board { LoneTile, TwoEnds, SpinnerAndOne, Blanks };
    struct Case {
        const char* label;
        Board layout;
        int up, down;      // the lone tile or the spinner
        int pointsBefore;  // the mover's
        int gain;
        std::optional<AudioID> sound;
        bool wins;
    };
    // A lone 5|0 counts 5 + 0 and a lone 5|5 counts 10, while 6|6 makes 12 and earns nothing. Two
    // ends add their free halves, 4 + 6 = 10. In the spinner case the second tile's free half is
    // 0, so all 15 come from the 5|5. FX5 goes with a gain of 5 and FX10 with 10 and with 15. The
    // last two cases bracket the target: 90 + 10 = 100 does not pass it, 96 + 5 = 101 does.
    const Case cases[] = {
        {"lone 5|0", LoneTile, 5, 0, 0, 5, AudioID::FX5, false},
        {"lone 6|6 makes 12", LoneTile, 6, 6, 0, 0, std::nullopt, false},
        {"lone 5|5", LoneTile, 5, 5, 0, 10, AudioID::FX10, false},
        {"open ends 4 and 6", TwoEnds, 0, 0, 0, 10, AudioID::FX10, false},
        {"spinner 5|5 with one side used, and a 0", SpinnerAndOne, 5, 5, 0, 15, AudioID::FX10, false},
        {"only blanks open", Blanks, 0, 0, 0, 0, std::nullopt, false},
        {"reaching the target exactly", LoneTile, 5, 5, 90, 10, AudioID::FX10, false},
        {"passing it by one", LoneTile, 5, 0, 96, 5, AudioID::FX5, true},
    };
    // What the match's line is worth by its rules goes to the mover and shows, markers and sound
    // included; a win is the match's to decide when it plays a move (MatchTest).
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All cases share one fixture, so board, line, sounds, gains and points start afresh each
        // time. Giving the starting points is itself recorded as a gain, which is why the gains
        // are cleared once more after AddPoints.
        board = {};
        matchBoard.Clear();
        sound.played.clear();
        scoreView.gains.clear();
        score.ResetPoints();
        score.AddPoints(Owner::Player2, c.pointsBefore);
        scoreView.gains.clear();
        switch (c.layout) {
            case LoneTile:
                Open(c.up, c.down, c.down);
                break;
            case TwoEnds:
                Open(2, 4, 4);
                Open(4, 6, 6);
                break;
            case SpinnerAndOne:
                Open(c.up, c.down, c.down, true, {Model::DirTileUsed::rightUsed});
                Open(5, 0, 0);
                break;
            case Blanks:
                // The total here is 0, which divides by five as well, yet it must bring no points,
                // markers or sound.
                Open(0, 3, 0);
                Open(0, 0, 0);
                break;
        }

        score.CheckIfAddPointWithMovement(Owner::Player2);

        EXPECT_EQ(score.GetScoreString(Owner::Player2), std::to_string(c.pointsBefore + c.gain));
        EXPECT_EQ(score.GetScoreString(Owner::Player1), "0");
        EXPECT_EQ(sound.played, c.sound ? std::vector<AudioID>{*c.sound} : std::vector<AudioID>{});
        // Compares the points with the target directly, because CheckWin stays false here even at
        // 101 points.
        EXPECT_EQ(score.Points(Owner::Player2) > matchBoard.Model().Target(), c.wins);
        EXPECT_FALSE(score.CheckWin(Owner::Player2)) << "only a move the match plays wins";
        // Without a gain there is no record to look at, and calling front() on the empty list
        // would be undefined, so the case ends here.
        if (c.gain == 0) {
            EXPECT_TRUE(scoreView.gains.empty());
            continue;
        }
        ASSERT_EQ(scoreView.gains.size(), 1u);
        const RecordingScoreView::Gain& gain = scoreView.gains.front();
        EXPECT_EQ(gain.owner, Owner::Player2);
        EXPECT_EQ(gain.previousScore, c.pointsBefore);
        EXPECT_EQ(gain.newScore, c.pointsBefore + c.gain);
        std::vector<Engine::Node*> openNodes;
        for (DominoTileWorld* tile : board.openTiles) {
            openNodes.push_back(tile->GetNode());
        }
        EXPECT_EQ(gain.tilesOriginPos, openNodes) << "the markers start from every open end";
    }
}

// The 35 points are given through a static call and still show up in this controller's score.
// Lowering the target to 30 then puts them past it, which shows that neither a new configuration
// nor a high score makes a win by itself. Only ResetPoints clears them, and it resets the view
// once.
TEST_F(ScoreControllerTest, PointsCarryUntilResetAndNothingIsShownForNoGain) {
    score.AddPoints(Owner::Player1, 0);
    EXPECT_TRUE(scoreView.gains.empty());
    ScoreController::Cheats_AddPoints(Owner::Player1, 35);
    score.Config({.PointsEndMatch = 30});
    EXPECT_EQ(score.GetScoreString(Owner::Player1), "35") << "a new deal keeps the points";
    EXPECT_FALSE(score.CheckWin(Owner::Player1)) << "points given are no win until the match plays a move";
    score.ResetPoints();
    EXPECT_EQ(score.GetScoreString(Owner::Player1), "0");
    EXPECT_EQ(scoreView.resets, 1);
}

// The bonus runs 0.5 s of pause, then per tile 0.15 s growing small, 0.12 s of flight, 0.12 s growing
// back and 0.5 s of rest.
constexpr double kPause = 0.5;
// This comes to 0.89 s, so tile i starts at 0.5 + 0.89 * i and three tiles are done at 3.17 s.
constexpr double kPerTile = 0.15 + 0.12 + 0.12 + 0.5;

TEST_F(ScoreControllerTest, ADominoCountsTheOtherHandTileByTileBeforeTheNextDeal) {
    GoOut(Owner::Player2, 0);
    // Player2 goes out, so the tiles that fly are the ones shown in Player1's hand.
    hands.tilesUIPlayer1 = HandTiles(3);
    score.GetDominoPoints(Owner::Player2);

    double now = 0.0;
    // Takes times on the bonus's own clock and advances by the difference, since StepSeconds
    // counts from the present moment. The times passed must therefore never go backwards. Frames
    // of 0.01 s are short against the 0.12 s phases sampled below.
    const auto stepTo = [&](double at) {
        StepSeconds(at - now, 0.01);
        now = at;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Engine::Node* tile = hands.tilesUIPlayer1[static_cast<size_t>(i)];
        // Read before this tile's turn begins, so that the flight is measured from its resting
        // place in the hand.
        const float startY = tile->LocalPosition().y;
        const double start = kPause + kPerTile * i;

        // The shrinking took 0.15 s, so the tile is 0.05 s into its flight. Its points have not
        // been shown yet: only the i tiles before it have a gain.
        stepTo(start + 0.2);  // small, on its way up
        EXPECT_EQ(hands.dragged, tile) << "drawn above the hand";
        EXPECT_NEAR(tile->LocalScale().x, 0.6f, 1e-4);
        EXPECT_GT(tile->LocalPosition().y, startY);
        EXPECT_LT(tile->LocalPosition().y, startY + 150.0f);
        EXPECT_EQ(scoreView.gains.size(), static_cast<size_t>(i));

        // The flight ended at 0.27 s, which leaves the tile halfway through growing back.
        stepTo(start + 0.33);  // arrived, growing back
        EXPECT_NEAR(tile->LocalPosition().y, startY + 150.0f, 1e-3) << "towards Player2's side";
        EXPECT_GT(tile->LocalScale().x, 0.6f);

        // Full size was reached at 0.39 s. Each tile brings a gain of its own, with itself as the
        // only marker origin; for the second tile the score runs from 5 to 10.
        stepTo(start + 0.6);  // counted, resting
        EXPECT_NEAR(tile->LocalScale().x, 1.0f, 1e-4);
        ASSERT_EQ(scoreView.gains.size(), static_cast<size_t>(i + 1));
        const RecordingScoreView::Gain& gain = scoreView.gains.back();
        EXPECT_EQ(gain.owner, Owner::Player2);
        EXPECT_EQ(gain.tilesOriginPos, std::vector<Engine::Node*>{tile});
        EXPECT_EQ(gain.previousScore, 5 * i);
        EXPECT_EQ(gain.newScore, 5 * i + 5);
        EXPECT_EQ(match->dealsAfterGameEnd, 0);
    }
    // Just past 3.17 s, when the last tile has rested. The loop has checked that no deal came
    // earlier, so the next game cannot start while tiles are still being counted.
    stepTo(kPause + 3 * kPerTile + 0.05);
    EXPECT_EQ(score.GetScoreString(Owner::Player2), "15");
    EXPECT_EQ(match->dealsAfterGameEnd, 1);
    EXPECT_TRUE(sound.played.empty()) << "the match controller plays the domino sound";
}

// A bonus that passes the target ends the match at once rather than dealing a game that would have to
// be played to the next move before the win counted.
TEST_F(ScoreControllerTest, ABonusPastTheTargetWinsAtOnce) {
    struct Case {
        int pointsBefore;
        bool wins;
    };
    // The bonus is 15, so 85 ends on exactly 100, which is no win, and 86 ends on 101, which is.
    for (const Case c : {Case{85, false}, Case{86, true}}) {
        SCOPED_TRACE(c.pointsBefore);
        GoOut(Owner::Player1, c.pointsBefore);
        // The controller double is shared by both passes, so its count starts again from zero. The
        // list of winners is new in each pass, and the callback is set again to fill that one,
        // before the bonus starts.
        match->dealsAfterGameEnd = 0;
        std::vector<Owner> winners;
        score.onBonusWin = [&winners](Owner owner) { winners.push_back(owner); };
        hands.tilesUIPlayer2 = HandTiles(3);
        const float startY = hands.tilesUIPlayer2.back()->LocalPosition().y;

        score.GetDominoPoints(Owner::Player1);
        // Steps through the whole bonus in one go, with 0.2 s to spare.
        StepSeconds(kPause + 3 * kPerTile + 0.2, 0.01);

        EXPECT_EQ(score.GetScoreString(Owner::Player1), std::to_string(c.pointsBefore + 15));
        EXPECT_NEAR(hands.tilesUIPlayer2.back()->LocalPosition().y, startY - 150.0f, 1e-3)
            << "towards Player1's side";
        // The two outcomes exclude each other: a win is reported once and nothing is dealt, or
        // nobody wins and one deal follows.
        EXPECT_EQ(winners, c.wins ? std::vector<Owner>{Owner::Player1} : std::vector<Owner>{});
        EXPECT_EQ(match->dealsAfterGameEnd, c.wins ? 0 : 1);
    }
}

}  // namespace
