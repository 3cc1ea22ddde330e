/*
 * Runs node tweens on hand-stepped frames and checks where the node ends up and how often the
 * completion callback fires. A test starts a tween on the node made in SetUp, advances the clock
 * with StepFrame or StepFrames, then reads the node back. Expected values rest on the number of
 * steps times kStep being the elapsed time. The completion counter is shared through the fixture,
 * so tests that loop over several cases clear it themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "domino/controller/TweenExtensions.h"
#include "engine/core/Node.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::Node;
using Engine::Vector3;
using VornTemplates::Domino::Controller::TweenExtensions;

// Ten steps make one second, so a 0.4 s tween is half done after two steps and due to end on the
// fourth.
constexpr double kStep = 0.1;
// Slack for values sampled part way through a tween: 0.1 has no exact binary form, so summed steps
// can miss the ideal fraction slightly.
constexpr float kNear = 1e-4f;

void ExpectNear(Vector3 got, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, kNear) << what;
    EXPECT_NEAR(got.y, expected.y, kNear) << what;
    EXPECT_NEAR(got.z, expected.z, kNear) << what;
}

class TweenExtensionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tile = Node::Create("tile");
    }
    // The returned callback captures the fixture, so it must not be called once the test has
    // ended.
    std::function<void()> CountCompletion() {
        return [this] { ++completed; };
    }

    Node* tile = nullptr;
    int completed = 0;
};

TEST_F(TweenExtensionsTest, LocalMoveWithZeroDurationArrivesAtTheNextEvaluation) {
    TweenExtensions::DOLocalMove(tile, {3.0f, -2.0f, 0.0f}, 0.0f, Ease::Linear, 0.0f, CountCompletion());
    EXPECT_EQ(tile->LocalPosition(), Vector3::Zero());
    StepFrame();
    EXPECT_EQ(tile->LocalPosition(), Vector3(3.0f, -2.0f, 0.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenExtensionsTest, ScaleTwoPingPongPlaysGoThereAndBackTwiceAndCompleteOnce) {
    std::vector<float> peaks;
    // A leg lasts 0.5 s, so two round trips take 2 s, or 20 frames, with tops at 0.5 s and 1.5 s.
    // The loop runs 30 frames so that a surplus play or a second completion would show.
    TweenExtensions::DOScale(tile, {2.0f, 2.0f, 2.0f}, 0.5f, Ease::Linear, 0.0f, CountCompletion(), 2, true);
    float last = 1.0f;
    bool rising = true;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame(kStep);
        const float x = tile->LocalScale().x;
        // A peak is noted at the first drop after a rise. Equal values keep `rising` true, so the
        // still frames after the end add no peak.
        if (rising && x < last) {
            peaks.push_back(last);
        }
        rising = x >= last;
        last = x;
    }
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_NEAR(peaks[0], 2.0f, kNear);
    EXPECT_NEAR(peaks[1], 2.0f, kNear);
    EXPECT_EQ(tile->LocalScale(), Vector3::One());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenExtensionsTest, ScaleWithoutAPositiveLoopTimePlaysOnce) {
    for (int loopTime : {-1, 0, 1}) {
        completed = 0;
        // The previous case ended at scale 3; without this reset the next tween would have nothing
        // to move.
        tile->LocalScale(Vector3::One());
        TweenExtensions::DOScale(tile, {3.0f, 3.0f, 3.0f}, 0.2f, Ease::QuadOut, 0.0f, CountCompletion(),
                                 loopTime);
        StepFrames(2, kStep);
        EXPECT_EQ(tile->LocalScale(), Vector3(3.0f, 3.0f, 3.0f)) << loopTime;
        // Five more frames would expose a second play, since one lasts only two.
        StepFrames(5, kStep);
        EXPECT_EQ(tile->LocalScale(), Vector3(3.0f, 3.0f, 3.0f)) << loopTime;
        EXPECT_EQ(completed, 1) << loopTime;
        EXPECT_EQ(Engine::Tween::RunningCount(), 0u);
    }
}

TEST_F(TweenExtensionsTest, ACurveReplacesTheEaseAsTheShape) {
    // Up to the target and back down again within one play.
    const Engine::AnimationCurve hump(
        {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, -2.0f}});
    // The ease passed here must have no effect. The curve's value is the fraction of the way to
    // the target: 1 at half time gives 1 + 1 * (2 - 1) = 2, and 0 at the end gives the starting
    // scale 1.
    TweenExtensions::DOScale(tile, {2.0f, 2.0f, 2.0f}, 1.0f, Ease::BounceIn, 0.0f, {}, -1, false, &hump);
    StepFrames(5, kStep);
    ExpectNear(tile->LocalScale(), {2.0f, 2.0f, 2.0f}, "half way");
    // That makes 11 steps for a 1 s tween, one to spare for rounding in the summed time.
    StepFrames(6, kStep);
    EXPECT_EQ(tile->LocalScale(), Vector3::One());
}

TEST_F(TweenExtensionsTest, DelayHoldsTheMoveBack) {
    TweenExtensions::DOMove(tile, {10.0f, 0.0f, 0.0f}, 0.2f, Ease::Linear, 0.3f, CountCompletion());
    // Three steps bring the clock just to the end of the 0.3 s delay, where the move has made no
    // progress yet.
    StepFrames(3, kStep);
    EXPECT_EQ(tile->Position(), Vector3::Zero());
    StepFrames(3, kStep);
    EXPECT_EQ(tile->Position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenExtensionsTest, CancellingAMoveLeavesTheNodeWhereItIsWithoutCompletion) {
    Engine::TweenHandle move =
        TweenExtensions::DOMove(tile, {10.0f, 10.0f, 0.0f}, 1.0f, Ease::Linear, 0.0f, CountCompletion());
    StepFrames(4, kStep);
    const Vector3 reached = tile->Position();
    ExpectNear(reached, {4.0f, 4.0f, 0.0f}, "before cancel");
    move.Cancel();
    // Enough frames to pass the original end at 1 s, so a move that was still alive would reach 10
    // and complete.
    StepFrames(10, kStep);
    EXPECT_EQ(tile->Position(), reached);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenExtensionsTest, RotateAtTheGoalStartsNothing) {
    // 270 and -90 differ by a full turn, so the node already faces the goal. The caller gets an
    // empty optional and no completion, and so must not wait for the callback.
    tile->EulerAngles({0.0f, 0.0f, 270.0f});
    const auto handle =
        TweenExtensions::DORotate(tile, {0.0f, 0.0f, -90.0f}, 0.2f, Ease::Linear, 0.0f, CountCompletion());
    EXPECT_FALSE(handle.has_value());
    EXPECT_EQ(Engine::Tween::RunningCount(), 0u);
    StepFrames(5, kStep);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenExtensionsTest, RotateTurnsTheShortWay) {
    struct Case {
        float from;
        float target;
        float halfWay;  // as the node reports it, in [0, 360)
        float atEnd;
    };
    // The turn goes to the equivalent of the target nearest to `from`: 10 to 340 runs to -20,
    // passes -5 half way, and reads back as 355 and then 340.
    const Case cases[] = {
        {0.0f, -90.0f, 315.0f, 270.0f},  // clockwise by 90
        {270.0f, 0.0f, 315.0f, 0.0f},    // counter-clockwise by 90, through 360
        {10.0f, 340.0f, 355.0f, 340.0f},
    };
    for (const Case& c : cases) {
        completed = 0;
        tile->EulerAngles({0.0f, 0.0f, c.from});
        const auto handle = TweenExtensions::DORotate(tile, {0.0f, 0.0f, c.target}, 0.4f, Ease::Linear, 0.0f,
                                                      CountCompletion());
        ASSERT_TRUE(handle.has_value());
        StepFrames(2, kStep);
        const float half = tile->EulerAngles().z;
        EXPECT_NEAR(half, c.halfWay, 1e-3f) << c.from;
        // Three steps rather than two, so that the 0.4 s tween has surely ended.
        StepFrames(3, kStep);
        EXPECT_NEAR(tile->EulerAngles().z, c.atEnd, 1e-3f) << c.from;
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenExtensionsTest, ShortestAngleStaysWithinHalfATurn) {
    struct Case {
        float current;
        float target;
        float expected;
    };
    // The result is the current angle plus a signed turn of at most 180, not wrapped into [0,
    // 360). From 350 to 10 the turn is +20, giving 370; from 90 to 720, which equals 0, it is -90,
    // giving 0.
    const Case cases[] = {
        {350.0f, 10.0f, 370.0f}, {10.0f, 350.0f, -10.0f}, {0.0f, -180.0f, -180.0f}, {270.0f, -90.0f, 270.0f},
        {270.0f, 0.0f, 360.0f},  {0.0f, -90.0f, -90.0f},  {90.0f, 720.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TweenExtensions::GetShortestAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The same rule is applied to x, y and z separately.
    const Vector3 rotation =
        TweenExtensions::GetShortestRotation({350.0f, 10.0f, 0.0f}, {10.0f, 350.0f, -180.0f});
    EXPECT_EQ(rotation, Vector3(370.0f, -10.0f, -180.0f));
}

TEST_F(TweenExtensionsTest, AFloatReportsEveryFrameAndEndsWithItsOwner) {
    std::vector<float> seen;
    TweenExtensions::DoFloat(tile, 0.0f, 1.0f, 0.4f, Ease::Linear, 0.0f, CountCompletion(),
                             [&](float v) { seen.push_back(v); });
    StepFrames(2, kStep);
    // Two frames gave two reports, so starting the tween does not itself report the initial value.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.5f, kNear);
    // Destroying the owner ends the tween like a cancel: no further values and no completion.
    Node::Destroy(tile);
    StepFrames(5, kStep);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenExtensionsTest, AnUnknownEaseNumberStartsNothing) {
    const auto bad = static_cast<Ease>(13);
    // The two calls signal refusal differently: DOMove returns an inactive handle, DORotate an
    // empty optional. Both log one line, hence the two equal lines below.
    const Engine::TweenHandle move = TweenExtensions::DOMove(tile, {5.0f, 0.0f, 0.0f}, 0.2f, bad);
    const auto turn = TweenExtensions::DORotate(tile, {0.0f, 0.0f, 90.0f}, 0.2f, bad);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(turn.has_value());
    StepFrames(5, kStep);
    EXPECT_EQ(tile->Position(), Vector3::Zero());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"TweenExtensions: unknown ease type 13",
                                                    "TweenExtensions: unknown ease type 13"}));
}

}  // namespace
