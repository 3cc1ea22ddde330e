#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace {
using namespace Engine;

// A clock that passes for real time but only moves when told: by the loop's waits and by the frames'
// own work.
class SteppedClock final : public IClock {
public:
    double Now() const override { return now; }
    bool IsRealTime() const override { return true; }
    double now = 0.0;
};

// Notes when each frame starts and then spends `work` seconds of the clock on it.
class Worker : public Component {
public:
    Worker(SteppedClock& clock, std::vector<double>& starts, std::vector<double> work)
        : _clock(clock), _starts(starts), _work(std::move(work)) {}
    void Update() override {
        _starts.push_back(_clock.now);
        const std::size_t frame = _starts.size() - 1;
        _clock.now += frame < _work.size() ? _work[frame] : 0.002;
    }

private:
    SteppedClock& _clock;
    std::vector<double>& _starts;
    std::vector<double> _work;
};

TEST(MainLoopTest, AManualClockRunsFlatOutAndNeverSleeps) {
    ManualClock clock;
    Runtime runtime(clock);
    MainLoopOptions options;
    options.maxFrames = 500;
    options.manualFrameSeconds = 0.05;
    MainLoop loop(runtime, options, &clock);
    int waits = 0;
    loop.WaitWith([&waits](double) {
        ++waits;
        return false;
    });
    EXPECT_EQ(loop.Run(), 500);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(loop.Waits(), 0);
    EXPECT_NEAR(clock.Now(), 25.0, 1e-6);
}

TEST(MainLoopTest, RealTimeFramesKeepTheirCadenceWhenWaitsOvershoot) {
    SteppedClock clock;
    Runtime runtime(clock);
    std::vector<double> starts;
    Node::Create("worker")->AddComponent<Worker>(clock, starts, std::vector<double>{});
    MainLoopOptions options;
    options.maxFrames = 121;
    MainLoop loop(runtime, options);
    std::vector<double> asked;
    // Like a wait rounded up to whole milliseconds: always a little longer than asked.
    loop.WaitWith([&](double seconds) {
        asked.push_back(seconds);
        clock.now += seconds + 0.0009;
        return false;
    });
    loop.Run();
    ASSERT_EQ(starts.size(), 121u);
    EXPECT_EQ(loop.Waits(), 121);
    // Two seconds at 60 frames a second: the overshoot of each wait is taken from the next one.
    EXPECT_NEAR(starts.back(), 2.0, 0.002);
    for (double seconds : asked) {
        EXPECT_GT(seconds, 0.0);
        EXPECT_LT(seconds, 1.0 / 60.0);
    }
}

TEST(MainLoopTest, AFrameThatFallsBehindStartsTheCadenceAgainInsteadOfRacing) {
    SteppedClock clock;
    Runtime runtime(clock);
    std::vector<double> starts;
    // The third frame takes a tenth of a second, six frames' worth.
    Node::Create("worker")->AddComponent<Worker>(clock, starts, std::vector<double>{0.002, 0.002, 0.1});
    MainLoopOptions options;
    options.maxFrames = 6;
    MainLoop loop(runtime, options);
    loop.WaitWith([&](double seconds) {
        clock.now += seconds;
        return false;
    });
    loop.Run();
    ASSERT_EQ(starts.size(), 6u);
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(starts[2], 2 * frame, 1e-9);
    // No burst of frames to catch up: the slow frame is followed straight away, then one frame apart.
    EXPECT_NEAR(starts[3], starts[2] + 0.1, 1e-9);
    EXPECT_NEAR(starts[4], starts[3] + frame, 1e-9);
    EXPECT_NEAR(starts[5], starts[4] + frame, 1e-9);
}

}  // namespace
