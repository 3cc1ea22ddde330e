/*
 * Runs animations frame by frame on a stepped clock and checks the values they write, their
 * callbacks and how they end. Most tests start one with Animate, which ties a float to the owner
 * node, then chain delay, plays, fill or callbacks onto the returned handle before the first frame
 * evaluates it. Starting writes nothing; the property changes only when a frame is stepped. An
 * animation's life hangs on its owner, so several tests destroy that node and look at what is
 * left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Node;
using Engine::Tween;
using Engine::TweenFill;
using Engine::TweenHandle;
using Engine::Vector3;

// Tests count in frames of this length: five frames are half a second, the middle of a one-second
// animation.
constexpr double kStep = 0.1;
// For values on the way, where rounding adds up; final values are compared exactly.
constexpr float kNear = 1e-4f;

class TweenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = Node::Create("owner");
    }

    // A plain float property of the test, animated through its getter and setter.
    TweenHandle Animate(float target, float duration, float* property = nullptr) {
        // The accessors copy this pointer, so a property passed in must outlive the animation;
        // null selects the fixture's own value.
        float* p = property != nullptr ? property : &value;
        return Tween::To<float>(
            owner, [p] { return *p; }, [p](float v) { *p = v; }, target, duration);
    }

    Node* owner = nullptr;
    float value = 0.0f;
    int completed = 0;
    int ended = 0;
};

TEST_F(TweenTest, StartsFromTheValueAtCreationAndLandsExactlyOnTarget) {
    value = 2.0f;
    const TweenHandle handle = Animate(12.0f, 1.0f);
    value = 100.0f;  // a later write does not move the start
    // 2 + (12 - 2) x 0.5 = 7. Had the start been read late, from 100, the middle would be 56.
    StepFrames(5, kStep);
    EXPECT_NEAR(value, 7.0f, kNear);
    EXPECT_TRUE(handle.IsActive());
    // Eleven frames in all, one more than the duration needs, so summed rounding can't leave the
    // animation just short of its end.
    StepFrames(6, kStep);
    EXPECT_EQ(value, 12.0f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, ZeroOrNegativeDurationReachesTargetAtTheNextEvaluation) {
    for (float duration : {0.0f, -1.0f}) {
        value = 0.0f;
        Animate(5.0f, duration).OnComplete([this] { ++completed; });
        // Even without a duration the creating call doesn't write; the target arrives with the
        // next frame.
        EXPECT_EQ(value, 0.0f);
        StepFrame();
        EXPECT_EQ(value, 5.0f) << duration;
    }
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, DelayLeavesThePropertyAloneAndStaysSilent) {
    int updates = 0;
    // The delay comes before the duration, so this one ends at 0.5 s: silent at 0.2 s, halfway at
    // 0.4 s, done by 0.6 s.
    Animate(10.0f, 0.2f).SetDelay(0.3f).OnUpdate([&] { ++updates; }).OnComplete([this] { ++completed; });
    StepFrames(2, kStep);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(updates, 0);
    StepFrames(2, kStep);
    EXPECT_NEAR(value, 5.0f, kNear);
    StepFrames(2, kStep);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FillDecidesTheValueDuringTheDelayAndAfterTheEnd) {
    struct Case {
        TweenFill fill;
        float duringDelay;
        float afterEnd;
    };
    // Start value 1, target 5; another writer sets 3 right after the animation is created.
    const Case cases[] = {
        {TweenFill::None, 3.0f, 1.0f},
        {TweenFill::Backwards, 1.0f, 1.0f},
        {TweenFill::Forwards, 3.0f, 5.0f},
        {TweenFill::Both, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        value = 1.0f;
        Animate(5.0f, 0.2f).SetDelay(0.3f).SetFill(c.fill);
        // Marks the property during the delay: 3 means the animation left it alone, 1 means it
        // wrote its start value.
        value = 3.0f;
        StepFrame(kStep);
        EXPECT_EQ(value, c.duringDelay) << static_cast<int>(c.fill);
        // 0.6 s in all, past the end at 0.5 s. Without a forward fill the property returns to the
        // start value 1 and doesn't stay at 5 or go back to 3.
        StepFrames(5, kStep);
        EXPECT_EQ(value, c.afterEnd) << static_cast<int>(c.fill);
    }
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, PingPongPlaysGoThereAndBackAndCompleteOnce) {
    // One play is the way there and back, so two plays of 0.5 s each way take 2 s or 20 frames.
    Animate(10.0f, 0.5f).SetPlays(2).SetPingPong(true).OnComplete([this] { ++completed; });
    // Frame numbers from the start with the value due there: frame 2 is 0.2 of 0.5 s on the way
    // up, giving 4, and frame 8 is 0.3 s into the way back, giving 4 again.
    const std::vector<std::pair<int, float>> checkpoints = {
        {2, 4.0f}, {5, 10.0f}, {8, 4.0f}, {12, 4.0f}, {15, 10.0f}, {18, 4.0f},
    };
    int frame = 0;
    for (const auto& [at, expected] : checkpoints) {
        // Checkpoints are absolute, so only the difference to the last one is stepped.
        StepFrames(at - frame, kStep);
        frame = at;
        EXPECT_NEAR(value, expected, kNear) << "frame " << at;
        EXPECT_EQ(completed, 0);
    }
    // Frame 21 is just past the end; the last way back leaves the value at its start, with one
    // completion for both plays.
    StepFrames(3, kStep);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completed, 1);
    StepFrames(5, kStep);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EndlessPlaysUntilCancelled) {
    TweenHandle handle =
        Animate(1.0f, 0.2f).SetEndless().OnComplete([this] { ++completed; }).OnEndOrCancel([this] {
            ++ended;
        });
    // Room for 25 plays of 0.2 s, none of which may report completion.
    StepSeconds(5.0, kStep);
    EXPECT_TRUE(handle.IsActive());
    handle.Cancel();
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenTest, CancelKeepsTheValueAndRunsOnlyTheEndOrCancelCallback) {
    TweenHandle handle =
        Animate(10.0f, 1.0f).OnComplete([this] { ++completed; }).OnEndOrCancel([this] { ++ended; });
    StepFrames(3, kStep);
    const float reached = value;
    EXPECT_NEAR(reached, 3.0f, kNear);
    handle.Cancel();
    // A repeated cancel does nothing, so the end callback still counts one.
    handle.Cancel();
    StepFrames(10, kStep);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(ended, 1);
}

TEST_F(TweenTest, NaturalEndRunsTheLastUpdateThenCompletionThenEndOrCancel) {
    std::vector<std::string> calls;
    // Reads the property itself, which shows that the setter has run before the update callback.
    Animate(4.0f, 0.2f)
        .OnUpdate([&] { calls.push_back("update " + std::to_string(static_cast<int>(value))); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnEndOrCancel([&] { calls.push_back("end"); });
    // Two frames more than the animation lasts, to show that nothing is called after its end.
    StepFrames(4, kStep);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 2", "update 4", "complete", "end"}));
}

TEST_F(TweenTest, TheLaterStartedAnimationWinsASharedProperty) {
    std::vector<std::string> order;
    Animate(10.0f, 1.0f).OnUpdate([&] { order.push_back("first"); });
    Animate(-10.0f, 0.5f).OnUpdate([&] { order.push_back("second"); });
    StepFrame(kStep);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // Both start from 0 and both write in this frame: the first sets 1, then the second overwrites
    // it with -2.
    EXPECT_NEAR(value, -2.0f, kNear);
    StepFrames(4, kStep);
    EXPECT_EQ(value, -10.0f);
    // The winner is done; the first one carries on from its own timeline.
    StepFrame(kStep);
    // The first is at 0.6 of its way from 0 to 10; it takes no notice of the -10 it finds in the
    // property.
    EXPECT_NEAR(value, 6.0f, kNear);
}

TEST_F(TweenTest, AnimationsStartedDuringEvaluationWaitForTheNextFrame) {
    int laterUpdates = 0;
    bool started = false;
    Animate(1.0f, 1.0f).OnUpdate([&] {
        // The callback runs every frame, and the flag keeps it from starting a new animation each
        // time.
        if (!started) {
            started = true;
            Tween::Float(owner, 0.0f, 1.0f, 1.0f, [&](float) { ++laterUpdates; });
        }
    });
    StepFrame(kStep);
    EXPECT_EQ(laterUpdates, 0);
    // The new animation is counted as running at once, though its first evaluation comes a frame
    // later.
    EXPECT_EQ(Tween::RunningCount(), 2u);
    StepFrame(kStep);
    EXPECT_EQ(laterUpdates, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerCancelsItsAnimations) {
    Animate(10.0f, 1.0f).OnComplete([this] { ++completed; }).OnEndOrCancel([this] { ++ended; });
    // A second owner shows that only the destroyed node's animations stop.
    Node* other = Node::Create("other");
    float otherValue = 0.0f;
    Tween::To<float>(
        other, [&] { return otherValue; }, [&](float v) { otherValue = v; }, 1.0f, 1.0f);
    StepFrames(2, kStep);
    const float reached = value;
    Node::Destroy(owner);
    StepFrames(3, kStep);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(completed, 0);
    // Destroying the node acts like a cancel: the end callback runs once, completion doesn't.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Tween::RunningCount(), 1u);
    EXPECT_NEAR(otherValue, 0.5f, kNear);
}

TEST_F(TweenTest, AnOwnerTornDownOutsideTheAnimationsPhaseDropsItsAnimationQuietly) {
    // A scene change frees the owner before the next evaluation: its callbacks may point into it.
    Animate(10.0f, 1.0f).OnComplete([this] { ++completed; }).OnEndOrCancel([this] { ++ended; });
    StepFrame(kStep);
    runtime->DestroySceneRoots();
    EXPECT_EQ(Tween::RunningCount(), 0u);
    StepFrames(20, kStep);
    EXPECT_EQ(completed, 0);
    // Unlike the destruction of a single node, this teardown must not even run the end callback.
    EXPECT_EQ(ended, 0);
}

TEST_F(TweenTest, UnscaledAnimationsRunWhileGameTimeStands) {
    float realTimeValue = 0.0f;
    Engine::Time::TimeScale(0.0f);
    const TweenHandle scaled = Animate(1.0f, 0.5f);
    // Same length and target as the scaled one, with its own property, so the clock is the only
    // difference.
    Animate(1.0f, 0.5f, &realTimeValue).SetUnscaledTime(true);
    StepFrames(10, kStep);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_EQ(realTimeValue, 1.0f);
}

TEST_F(TweenTest, AnUnknownEaseStartsNothingAndSaysSo) {
    // 7 is no valid ease. The animation exists already when the ease is set and is dropped there;
    // the callback chained after it is never called.
    Animate(10.0f, 0.5f).SetEase(static_cast<Engine::Ease>(7)).OnEndOrCancel([this] { ++ended; });
    EXPECT_EQ(Tween::RunningCount(), 0u);
    StepFrames(10, kStep);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Tween: unknown ease type 7"}));
}

TEST_F(TweenTest, NodeTransformsMoveInTheirOwnSpace) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Node*)> start;
        std::function<Vector3(Node*)> read;
        Vector3 expected;
    };
    const Case cases[] = {
        {"world position",
         [](Node* n) {
             return Tween::Move(n, {12.0f, 3.0f, 0.0f}, 0.2f);
         },
         [](Node* n) { return n->Position(); },
         {12.0f, 3.0f, 0.0f}},
        {"local position from world",
         [](Node* n) {
             // The same world move as in the first case, read in local space to show that the
             // parent's offset is taken off.
             return Tween::Move(n, {12.0f, 3.0f, 0.0f}, 0.2f);
         },
         [](Node* n) { return n->LocalPosition(); },
         {2.0f, 3.0f, 0.0f}},
        {"local position",
         [](Node* n) {
             return Tween::LocalMove(n, {1.0f, 2.0f, 0.0f}, 0.2f);
         },
         [](Node* n) { return n->LocalPosition(); },
         {1.0f, 2.0f, 0.0f}},
        {"local scale",
         [](Node* n) {
             return Tween::Scale(n, {2.0f, 0.5f, 1.0f}, 0.2f);
         },
         [](Node* n) { return n->LocalScale(); },
         {2.0f, 0.5f, 1.0f}},
        {"world angles",
         [](Node* n) {
             return Tween::Rotate(n, {0.0f, 0.0f, 90.0f}, 0.2f);
         },
         [](Node* n) { return n->EulerAngles(); },
         {0.0f, 0.0f, 90.0f}},
    };
    Node* parent = Node::Create("parent");
    // An offset of 10 makes the two spaces differ: world x 12 is local x 2.
    parent->Position({10.0f, 0.0f, 0.0f});
    for (const Case& c : cases) {
        Node* child = Node::Create(c.name, parent);
        c.start(child);
        // One frame beyond the 0.2 s that each case takes.
        StepFrames(3, kStep);
        const Vector3 got = c.read(child);
        EXPECT_NEAR(got.x, c.expected.x, kNear) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, kNear) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, kNear) << c.name;
    }
}

TEST_F(TweenTest, AnyVector2OrColorPropertyAnimatesThroughItsAccessors) {
    struct Rect {
        Engine::Vector2 anchoredPosition{0.0f, 100.0f};
        Engine::Color color = Engine::Color::White();
    } rect;
    Tween::To<Engine::Vector2>(
        owner, [&] { return rect.anchoredPosition; }, [&](Engine::Vector2 v) { rect.anchoredPosition = v; },
        {200.0f, 0.0f}, 1.0f);
    Tween::To<Engine::Color>(
        owner, [&] { return rect.color; }, [&](Engine::Color c) { rect.color = c; }, Engine::Color::Clear(),
        1.0f);
    StepFrames(5, kStep);
    // The tolerance is wider because the numbers are in the hundreds, where float steps are
    // larger.
    EXPECT_NEAR(rect.anchoredPosition.x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition.y, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.color.a, 0.5f, kNear);
    StepFrames(5, kStep);
    EXPECT_EQ(rect.anchoredPosition, Engine::Vector2(200.0f, 0.0f));
    EXPECT_EQ(rect.color, Engine::Color::Clear());
}

TEST_F(TweenTest, AFreeNumberReportsItsValueEveryFrame) {
    std::vector<float> seen;
    // The ease applies to the progress: after one of four frames 0.25 squared is 0.0625, so 1 has
    // dropped to 0.9375.
    Tween::Float(owner, 1.0f, 0.0f, 0.4f, [&](float v) { seen.push_back(v); }).SetEase(Engine::Ease::QuadIn);
    StepFrames(6, kStep);
    // Six frames were stepped but 0.4 s holds four; no report may follow the one that lands on the
    // target.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 1.0f - 0.0625f, kNear);
    EXPECT_NEAR(seen[1], 0.75f, kNear);
    EXPECT_EQ(seen[3], 0.0f);
}

}  // namespace
