#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace {
using namespace Engine;

// What happened, on which frame and at which game and real time.
struct Event {
    std::string what;
    std::int64_t frame;
    double gameTime;
    double realTime;
    bool operator==(const Event&) const = default;
};

using Events = std::vector<Event>;

void Note(Events& events, std::string what) {
    events.push_back({std::move(what), Time::FrameCount(), Time::GameTime(), Time::RealTimeSinceStartup()});
}

// Waits in every way the runtime knows of a wake-up: a routine's game-time and real-time waits, a
// scheduled call that starts a tween, a poll that finds what another call changed, and a countdown of
// its own.
class Waiter : public Component {
public:
    explicit Waiter(Events& events) : _events(events) {}

    void Start() override {
        StartRoutine(Sleep());
        StartRoutine(Poll());
        Invoke("call", 2.15f, [this] {
            Note(_events, "scheduled call");
            Tween::Float(GetNode(), 0.0f, 1.0f, 0.4f, nullptr).OnComplete([this] {
                Note(_events, "tween end");
            });
        });
        // Nothing drawn changes and nothing else runs near it: only the poll's next look finds it.
        Invoke("change", 4.02f, [this] { _changed = true; });
    }
    void Update() override {
        if (_left > 0.0f) {
            _left -= Time::DeltaTime();
            if (_left <= 0.0f) {
                Note(_events, "countdown");
            }
        }
    }
    bool CanSkipFrame() const override { return _left <= 0.0f || _left - Time::DeltaTime() > 0.0f; }
    void SkipFrame() override {
        if (_left > 0.0f) {
            _left -= Time::DeltaTime();
        }
    }

private:
    Routine Sleep() {
        co_await WaitForSeconds{1.3f};
        Note(_events, "routine wait");
        co_await WaitForSecondsRealtime{0.77f};
        Note(_events, "real-time wait");
    }
    // Looks every 0.35 s at what the scheduled call changes, and reports the change once.
    Routine Poll() {
        for (;;) {
            if (_changed && !_reported) {
                _reported = true;
                Note(_events, "poll");
            }
            co_await PollEverySeconds{0.35f};
        }
    }

    Events& _events;
    float _left = 2.6f;
    bool _changed = false;
    bool _reported = false;
};

// Declares nothing: it needs every frame.
class EveryFrame : public Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

struct Outcome {
    Events events;
    std::int64_t frames = 0;
    std::int64_t skipped = 0;
    int everyFrameUpdates = -1;
};

Outcome Play(bool skipIdleFrames, bool withEveryFrame) {
    Outcome run;
    ManualClock clock;
    Runtime runtime(clock);
    Node* node = Node::Create("Waiter");
    node->AddComponent<Waiter>(run.events);
    EveryFrame* everyFrame =
        withEveryFrame ? Node::Create("EveryFrame")->AddComponent<EveryFrame>() : nullptr;
    MainLoopOptions options;
    options.maxFrames = 120;
    options.manualFrameSeconds = 0.05;
    options.skipIdleFrames = skipIdleFrames;
    MainLoop loop(runtime, options, &clock);
    run.frames = loop.Run();
    run.skipped = runtime.SkippedFrames();
    if (everyFrame != nullptr) {
        run.everyFrameUpdates = everyFrame->updates;
    }
    return run;
}

TEST(FrameSkipTest, EveryWakeUpLandsOnTheFrameAndTimeItWouldWithoutSkipping) {
    const Outcome every = Play(false, false);
    const Outcome skipping = Play(true, false);
    ASSERT_EQ(every.events.size(), 6u);
    EXPECT_EQ(skipping.events, every.events);
    EXPECT_EQ(skipping.frames, every.frames);
    EXPECT_EQ(every.skipped, 0);
    // Most of the 6 s are waiting.
    EXPECT_GT(skipping.skipped, skipping.frames / 3);
}

TEST(FrameSkipTest, AComponentThatDeclaresNothingKeepsEveryFrame) {
    const Outcome every = Play(false, true);
    const Outcome skipping = Play(true, true);
    EXPECT_EQ(skipping.skipped, 0);
    EXPECT_EQ(skipping.everyFrameUpdates, 120);
    EXPECT_EQ(skipping.events, every.events);
}

}  // namespace
