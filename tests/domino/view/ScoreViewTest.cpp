/*
 * Times the flight of score markers from board tiles to a player's total, and the texts that
 * change when they arrive. Set-up gives the view its labels and a pool of hidden markers and
 * effects, and registers a recording sound controller. A test calls `SetScore` and steps in 10 ms
 * frames to just before and just after a moment, which pins the change between the two checks.
 * Texts, sounds and active markers tell how far the sequence has come. Markers go back to the pool
 * at the end, so one view can serve several scores in a row.
 */
#include "domino/view/game/ScoreView.h"

#include <gtest/gtest.h>

#include <vector>

#include "domino/model/ServiceLocator.h"
#include "domino/view/general/AnimatedTextView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/doubles/RecordingSoundController.h"

namespace {

using namespace VornTemplates::Domino;
using Controller::AudioID;
using Engine::Node;
using Engine::Vector3;
using Model::Owner;
using View::ScoreView;

constexpr double kStep = 0.01;
// Checks sit 25 ms on either side of an expected moment, which leaves room for the 10 ms frames.
constexpr double kMargin = 0.025;

// Both totals on a canvas, a pool of four markers and effects, and three board tiles in the world.
class ScoreViewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The locator holds the address of a fixture member, so the recorder lives as long as the
        // test that uses it.
        Model::ServiceLocator::Instance().Set<Controller::ISoundController>(&sound);
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        view = Node::Create("Score", canvas)->AddComponent<ScoreView>();
        view->_playersData = {
            {Owner::Player1, Label("Total1", {-300.0f, 800.0f}), Label("Gain1", {-100.0f, 800.0f})},
            {Owner::Player2, Label("Total2", {300.0f, 800.0f}), Label("Gain2", {500.0f, 800.0f})}};
        for (int i = 0; i < 4; ++i) {
            Node* marker = Node::Create("Marker", canvas);
            // An inactive marker counts as free, so the pool starts out with nothing in use.
            marker->SetActive(false);
            view->_scoreFeedback.push_back(marker);
            Node* fx = Node::Create("Fx", canvas);
            fx->SetActive(false);
            view->_scoreFx.push_back(fx);
        }
        for (int i = 0; i < 3; ++i) {
            Node* tile = Node::Create("Tile");
            // The tiles stand at x -1, 0 and 1, below the centre of the world, apart from the
            // totals on the canvas.
            tile->Position({static_cast<float>(i) - 1.0f, -2.0f, 0.0f});
            tiles.push_back(tile);
        }
        // Starts the total at 5, the old score the first tests pass in, so an early or missing
        // change shows up as "5".
        Total().SetText("5");
        StepFrame(kStep);
    }

    View::AnimatedTextView* Label(const char* name, Engine::Vector2 at) {
        Node* node = Node::Create(name, canvas);
        node->AddComponent<Engine::RectTransform>()->AnchoredPosition(at);
        node->AddComponent<Engine::Text>();
        return node->AddComponent<View::AnimatedTextView>();
    }

    Engine::Text& Total() { return *view->_playersData[0].TotalScoreTxt->TextUI(); }
    Engine::Text& Gain() { return *view->_playersData[0].NewScoreTxt->TextUI(); }
    Vector3 TotalPosition() { return Total().GetNode()->Position(); }
    int ActiveMarkers() const {
        int count = 0;
        for (Node* marker : view->_scoreFeedback) {
            count += marker->ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    RecordingSoundController sound;
    Node* canvas = nullptr;
    ScoreView* view = nullptr;
    std::vector<Node*> tiles;
};

// Markers land after the flight time; the total follows flight time x markers + 0.2 s.
TEST_F(ScoreViewTest, MarkersLandThenTheTotalChanges) {
    struct Case {
        const char* name;
        int markers;
        int newScore;
        float timeTextMove;
        double totalAt;
    };
    // With three tiles the total changes at 0.3 x 3 + 0.2 = 1.1 s, with one at 0.3 + 0.2 = 0.5 s.
    // Without flight time the 0.2 s remain.
    const Case cases[] = {
        {"one tile", 1, 15, 0.3f, 0.5},
        {"three tiles", 3, 20, 0.3f, 1.1},
        {"no flight time", 2, 25, 0.0f, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one view, so the sounds and the gain text of the previous one are
        // cleared first.
        sound.played.clear();
        Gain().SetText("");
        view->_timeTextMove = c.timeTextMove;
        const std::vector<Node*> from(tiles.begin(), tiles.begin() + c.markers);
        // The old score is 5, so a new score of 20 must show a gain of "+15".
        const std::string gain = "+" + std::to_string(c.newScore - 5);

        view->SetScore(Owner::Player1, from, 5, c.newScore);
        EXPECT_EQ(ActiveMarkers(), c.markers);
        // Without flight time there is nothing to wait for: the checks below run straight after
        // the call, so the markers must land within it.
        if (c.timeTextMove > 0.0f) {
            StepSeconds(c.timeTextMove - kMargin, kStep);
            EXPECT_TRUE(sound.played.empty());
            EXPECT_EQ(Gain().GetText(), "");
            StepSeconds(2 * kMargin, kStep);
        }
        // One sound per marker, and they have come by the same check, so the markers fly side by
        // side even though the total waits for their number times the flight time.
        EXPECT_EQ(sound.played, std::vector<AudioID>(c.markers, AudioID::SCORE_REACH_TARGET));
        EXPECT_EQ(Gain().GetText(), gain);
        EXPECT_FLOAT_EQ(Gain().GetColor().a, 1.0f);
        ExpectNear(view->_scoreFeedback[0]->Position(), TotalPosition());

        // For one tile, 0.325 s have passed and 0.15 s are added: at 0.475 s the old total still
        // stands, and at 0.525 s the new one is there.
        StepSeconds(c.totalAt - c.timeTextMove - 2 * kMargin, kStep);
        EXPECT_EQ(Total().GetText(), "5");
        StepSeconds(2 * kMargin, kStep);
        EXPECT_EQ(Total().GetText(), std::to_string(c.newScore));
        StepSeconds(0.35, kStep);
        EXPECT_FLOAT_EQ(Gain().GetColor().a, 0.0f) << "the gain fades out";
        // The cases use 1 + 3 + 2 markers out of a pool of four, so the last one depends on the
        // earlier markers having been given back.
        EXPECT_EQ(ActiveMarkers(), 0) << "markers shrink and are free again";
        Total().SetText("5");
    }
}

TEST_F(ScoreViewTest, MarkerFollowsAMovingTotal) {
    view->SetScore(Owner::Player1, {tiles[0]}, 5, 15);
    StepSeconds(0.15, kStep);
    auto* rect = Total().GetNode()->GetComponent<Engine::RectTransform>();
    // Moves the total while the marker is in the air. A target position stored at the start would
    // leave the marker at the old place.
    rect->AnchoredPosition({-300.0f, 400.0f});
    StepSeconds(0.2, kStep);
    ExpectNear(view->_scoreFeedback[0]->Position(), TotalPosition());
}

// A paused game freezes the markers mid-air, but the total still updates on real time.
TEST_F(ScoreViewTest, PauseStopsTheFlightButNotTheTotal) {
    view->SetScore(Owner::Player1, {tiles[0]}, 5, 15);
    StepSeconds(0.1, kStep);
    Engine::Time::TimeScale(0.0f);
    const Vector3 midAir = view->_scoreFeedback[0]->Position();
    // At a time scale of zero these 0.6 s do not move the marker, but they carry the total past
    // its change.
    StepSeconds(0.6, kStep);
    EXPECT_EQ(view->_scoreFeedback[0]->Position(), midAir);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(Total().GetText(), "15");
    // The scale is global, so it is put back here, and the rest of the flight needs it to go on.
    Engine::Time::TimeScale(1.0f);
    // The flight resumes where it stopped: 0.1 s before the pause and 0.25 s after it are enough
    // to land.
    StepSeconds(0.25, kStep);
    EXPECT_EQ(sound.played.size(), 1u);
}

TEST_F(ScoreViewTest, ResetEmptiesTheGainsAndShowsTheTotalsAtZero) {
    view->SetScore(Owner::Player2, {tiles[0]}, 0, 10);
    StepSeconds(0.6, kStep);
    ASSERT_EQ(view->_playersData[1].TotalScoreTxt->TextUI()->GetText(), "10");
    view->Reset();
    EXPECT_EQ(view->_playersData[0].NewScoreTxt->TextUI()->GetText(), "");
    EXPECT_EQ(view->_playersData[1].NewScoreTxt->TextUI()->GetText(), "");
    EXPECT_EQ(view->_playersData[0].TotalScoreTxt->TextUI()->GetText(), "0");
    EXPECT_EQ(view->_playersData[1].TotalScoreTxt->TextUI()->GetText(), "0");
}

// The computer's winning points are still on their way when the match ends and the points are reset:
// the next match must not open on the old total.
TEST_F(ScoreViewTest, AGainStillOnItsWayAtAResetNeverShows) {
    view->SetScore(Owner::Player2, {tiles[0]}, 95, 110);
    StepSeconds(0.1, kStep);
    view->Reset();
    // Two seconds go well past the moment when the total would have changed, so a step left over
    // from before the reset would have shown 110 by now.
    StepSeconds(2.0, kStep);
    EXPECT_EQ(view->_playersData[1].TotalScoreTxt->TextUI()->GetText(), "0");
    EXPECT_EQ(view->_playersData[1].NewScoreTxt->TextUI()->GetText(), "");
}

TEST_F(ScoreViewTest, ControlPointLiesPastTheMidpoint) {
    // The midpoint is at 2, and 0.7 further towards the target gives 2.7.
    ExpectNear(ScoreView::ControlPoint({0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}, 0.7f), {0.0f, 2.7f, 0.0f});
    // Start and target coincide, so there is no direction to move along. The result must be the
    // point itself and not a division by a zero length.
    ExpectNear(ScoreView::ControlPoint({1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 0.7f), {1.0f, 1.0f, 0.0f});
}

}  // namespace
