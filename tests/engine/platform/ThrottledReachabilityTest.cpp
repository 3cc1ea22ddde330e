#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/ThrottledReachability.h"

namespace {

// A network that is up or down as the test says, counting how often it is read.
class CountingReachability final : public Engine::INetworkReachability {
public:
    CountingReachability(const bool& reachable, int& reads) : _reachable(reachable), _reads(reads) {}
    bool IsReachable() override {
        ++_reads;
        return _reachable;
    }

private:
    const bool& _reachable;
    int& _reads;
};

TEST(ThrottledReachabilityTest, TheSourceIsReadAtMostOncePerIntervalOfItsOwnClock) {
    bool reachable = true;
    int reads = 0;
    double now = 100.0;
    Engine::ThrottledReachability throttled(std::make_unique<CountingReachability>(reachable, reads), 1.0,
                                            [&now] { return now; });

    EXPECT_TRUE(throttled.IsReachable()) << "the first question reads the source";
    EXPECT_EQ(reads, 1);

    // However often the game asks within one interval (the manual clock asks hundreds of times a real
    // second), the last reading answers, even when the network went down meanwhile.
    reachable = false;
    for (int question = 0; question < 500; ++question) {
        now += 0.001;
        EXPECT_TRUE(throttled.IsReachable());
    }
    EXPECT_EQ(reads, 1);

    now = 101.0;
    EXPECT_FALSE(throttled.IsReachable()) << "a whole interval later the source is read again";
    EXPECT_EQ(reads, 2);
    now = 101.999;
    EXPECT_FALSE(throttled.IsReachable());
    EXPECT_EQ(reads, 2);
}

}  // namespace
