/*
 * Drives coroutines and delayed calls through a simulated engine loop and checks when each
 * resumes, ends and is released. A test starts a routine on a `Host` component, steps frames of a
 * chosen length, and reads `steps`, which the routines change only after a wait, so its value
 * tells how far they got. Frames have to be stepped between an action and its check, because waits
 * are resumed by the loop. The expected counts fit a routine that runs to its first wait as soon
 * as it is started.
 */
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/routine/Task.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Node;

struct Host : Engine::Component {
    int steps = 0;

    Engine::Routine GameWait(float seconds) {
        co_await Engine::WaitForSeconds{seconds};
        ++steps;
    }
    Engine::Routine RealWait(float seconds) {
        co_await Engine::WaitForSecondsRealtime{seconds};
        ++steps;
    }
    Engine::Routine Forever() {
        while (true) {
            co_await Engine::NextFrame{};
            ++steps;
        }
    }
    // Adds 10 rather than 1, so a total shows which of the two nested routines has got past its
    // wait.
    Engine::Routine Inner() {
        co_await Engine::NextFrame{};
        co_await Engine::NextFrame{};
        steps += 10;
    }
    Engine::Routine Outer() {
        co_await Inner();
        ++steps;
    }
    // The test sets the result on its own `Task` object while this routine waits on a copy, so
    // copies have to share one state.
    Engine::Routine AwaitTask(Engine::Task<int> task) {
        const int value = co_await task;
        steps = value;
    }
    // Destroys its own node and carries on waiting: the host is freed while the routine is listed.
    Engine::Routine DestroyOwnNode() {
        co_await Engine::NextFrame{};
        Node::Destroy(GetNode());
        while (true) {
            co_await Engine::NextFrame{};
            ++steps;
        }
    }
    Engine::Routine Fixed() {
        co_await Engine::WaitForFixedUpdate{};
        ++steps;
    }
    // Marks `gone` when its frame is let go; waits `frames` frames (for ever when negative).
    struct Guard {
        bool* gone;
        ~Guard() { *gone = true; }
    };
    // The guard lives in the coroutine's frame, so it is destroyed when the body runs off its end
    // or when a suspended frame is thrown away. `gone` has to outlive the routine, since the
    // destructor writes through it.
    Engine::Routine Guarded(bool* gone, int frames) {
        const Guard guard{gone};
        for (int i = 0; frames < 0 || i < frames; ++i) {
            co_await Engine::NextFrame{};
        }
    }
    // Stops the other routine from inside a running frame, unlike a call to `Stop` made between
    // frames.
    Engine::Routine StopAfterAFrame(Engine::RoutineHandle other) {
        co_await Engine::NextFrame{};
        other.Stop();
    }
};

class RoutineTest : public EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = Node::Create("host")->AddComponent<Host>();
        StepFrame();
    }
};

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitGoesOn) {
    Host* realHost = Node::Create("real")->AddComponent<Host>();
    host->StartRoutine(host->GameWait(0.5f));
    realHost->StartRoutine(realHost->RealWait(0.5f));
    Engine::Time::TimeScale(0.0f);
    StepSeconds(1.0, 0.1);
    EXPECT_EQ(host->steps, 0);
    EXPECT_EQ(realHost->steps, 1);
    Engine::Time::TimeScale(1.0f);
    // Four steps bring game time to 0.4 s, short of the 0.5 s wait; the second spent at scale zero
    // counted for nothing.
    StepSeconds(0.4, 0.1);
    EXPECT_EQ(host->steps, 0);
    StepFrame(0.1);
    EXPECT_EQ(host->steps, 1) << "resumes once 0.5 s of game time have passed";
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost) {
    struct Case {
        const char* name;
        void (*end)(Node*);
    };
    const Case cases[] = {
        {"destroyed", [](Node* node) { Node::Destroy(node); }},
        {"deactivated", [](Node* node) { node->SetActive(false); }},
        {"destroyed by its own routine",
         [](Node* node) {
             node->GetComponent<Host>()->StartRoutine(node->GetComponent<Host>()->DestroyOwnNode());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::Create(c.name);
        Host* looping = node->AddComponent<Host>();
        Engine::RoutineHandle handle = looping->StartRoutine(looping->Forever());
        StepFrames(3);
        EXPECT_TRUE(handle.IsRunning());
        c.end(node);
        StepFrames(2);
        // In two of the cases the node has been destroyed by now, so the handle has to answer
        // without its host.
        EXPECT_FALSE(handle.IsRunning());
    }
    // Counts over the whole runtime, so it also covers `DestroyOwnNode`, whose handle was not
    // kept.
    EXPECT_EQ(runtime->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndWaitingForAnotherRoutine) {
    Engine::RoutineHandle loop = host->StartRoutine(host->Forever());
    StepFrames(2);
    loop.Stop();
    const int stepsAtStop = host->steps;
    StepFrames(2);
    EXPECT_EQ(host->steps, stepsAtStop);

    // Cleared so that `Forever`'s steps don't mix in. `Inner` needs two frames for its 10, and
    // `Outer` adds its 1 a frame later.
    host->steps = 0;
    host->StartRoutine(host->Outer());
    StepFrames(2);
    EXPECT_EQ(host->steps, 10) << "inner routine done, outer not yet resumed";
    StepFrame();
    EXPECT_EQ(host->steps, 11);
}

// However a routine ends, the frame after lets its coroutine go (and whatever it held with it), though
// most frames end no routine and the scheduler then leaves its list alone.
TEST_F(RoutineTest, AnEndedRoutineIsLetGoByTheNextFrame) {
    struct Case {
        const char* name;
        int frames;
        void (*end)(Host*, Engine::RoutineHandle);
    };
    // With -1 the guarded routine never finishes by itself, so only the case's action can end it;
    // with 3 it finishes in the third frame, after the check that it is still alive.
    const Case cases[] = {
        {"stopped by its handle between frames", -1, [](Host*, Engine::RoutineHandle h) { h.Stop(); }},
        {"stopped by another routine", -1,
         [](Host* host, Engine::RoutineHandle h) { host->StartRoutine(host->StopAfterAFrame(h)); }},
        {"finished", 3, [](Host*, Engine::RoutineHandle) {}},
        {"its host deactivated", -1,
         [](Host* host, Engine::RoutineHandle) { host->GetNode()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host* owner = Node::Create(c.name)->AddComponent<Host>();
        StepFrame();
        bool gone = false;
        const Engine::RoutineHandle handle = owner->StartRoutine(owner->Guarded(&gone, c.frames));
        StepFrames(2);
        ASSERT_FALSE(gone);
        c.end(owner, handle);
        // The routine that stops another uses up one of these frames before it calls `Stop`, which
        // leaves time for the release.
        StepFrames(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(gone);
    }
}

TEST_F(RoutineTest, TaskResultResumesTheWaitingRoutine) {
    Engine::Task<int> task;
    host->StartRoutine(host->AwaitTask(task));
    StepFrames(2);
    EXPECT_EQ(host->steps, 0);
    task.SetResult(42);
    StepFrame();
    EXPECT_EQ(host->steps, 42);
}

TEST_F(RoutineTest, FixedStepsFollowGameTimeAndResumeFixedWaits) {
    struct Counter : Engine::Component {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* counter = Node::Create("counter")->AddComponent<Counter>();
    StepFrame(0.001);  // let it start
    counter->fixedSteps = 0;
    host->StartRoutine(host->Fixed());
    EXPECT_EQ(host->steps, 0);
    // Ten frames make 0.1 s of game time, enough for several fixed steps, yet `Fixed` waits for
    // one and then ends, so `steps` is 1.
    StepFrames(10, 0.01);
    EXPECT_GE(counter->fixedSteps, 4);
    EXPECT_LE(counter->fixedSteps, 5);
    EXPECT_EQ(host->steps, 1);
}

TEST_F(RoutineTest, ScheduledCallRunsOnceAfterItsDelayAndNeverAfterCancel) {
    int calls = 0;
    host->Invoke("Tick", 0.3f, [&calls] { ++calls; });
    StepSeconds(0.2, 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    // Now 0.7 s have passed, more than twice the delay, so a repeating call would have counted 2.
    StepSeconds(0.5, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Tick"));

    // The name is free again once its call has run. Cancelling after 0.1 s catches this one while
    // it is still pending.
    host->Invoke("Tick", 0.3f, [&calls] { ++calls; });
    StepFrame(0.1);
    host->CancelInvoke("Tick");
    StepSeconds(1.0, 0.1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
