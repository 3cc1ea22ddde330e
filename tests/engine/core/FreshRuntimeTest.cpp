/*
 * Checks that engine state lives and dies with its runtime, although it is reached through static
 * calls. One runtime is changed in many ways and destroyed, then a second on the same clock must
 * show starting values and hold no earlier extensions. The last test reads the same state with no
 * runtime alive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"

namespace {
using namespace Engine;

// Moves every piece of engine state away from its starting value.
void UseEveryPieceOfState(Runtime& runtime, ManualClock& clock) {
    Time::TimeScale(3.0f);
    Time::MaximumDeltaTime(0.5f);
    Input::PressKey('c');
    Log::StartCapture();
    Log::Info("kept by the first runtime");
    Preferences::Store().SetInt("Key", 7);
    Runtime::MarkVisualChange();
    clock.Advance(0.25);
    // Runs a frame so that the frame count and game time also leave zero.
    runtime.RunFrame();
}

TEST(FreshRuntimeTest, ANewRuntimeStartsFromNothingTheLastOneWasTold) {
    ManualClock clock;
    std::vector<std::uint64_t> firstDraws;
    {
        // The inner scope destroys the first runtime before the second is made, so the two never
        // overlap.
        Runtime first(clock);
        UseEveryPieceOfState(first, clock);
        ASSERT_GT(Time::FrameCount(), 0);
        Random::Seed(99);
        // Braced initialisers are evaluated left to right, so the two draws keep their order for
        // the later comparison.
        firstDraws = {Random::Generator()(), Random::Generator()()};
    }
    Runtime second(clock);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::MaximumDeltaTime(), 0.1f);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_FALSE(Input::GetKey('c'));
    EXPECT_FALSE(Log::IsCapturing());
    // The fallback of −1 comes back only if the stored 7 is gone.
    EXPECT_EQ(Preferences::Store().GetInt("Key", -1), -1);
    EXPECT_EQ(Runtime::VisualRevision(), 0u);
    // Seeded alike, two runtimes draw alike: nothing of the first one's draws is left over.
    Random::Seed(99);
    EXPECT_EQ((std::vector<std::uint64_t>{Random::Generator()(), Random::Generator()()}), firstDraws);
}

struct Counter final : RuntimeExtension {
    // `Extension` builds the object with the runtime it belongs to, so this constructor is needed
    // even though the argument goes unused.
    explicit Counter(Runtime& /*runtime*/) {}
    int count = 0;
};

TEST(FreshRuntimeTest, EachRuntimeFindsOnlyTheExtensionsMadeForIt) {
    ManualClock clock;
    {
        Runtime first(clock);
        // `FindExtension` only looks, while `Extension` creates on first use and afterwards
        // returns the same object.
        EXPECT_EQ(first.FindExtension<Counter>(), nullptr);
        first.Extension<Counter>().count = 3;
        ASSERT_NE(first.FindExtension<Counter>(), nullptr);
        EXPECT_EQ(first.FindExtension<Counter>()->count, 3);
        EXPECT_EQ(&first.Extension<Counter>(), first.FindExtension<Counter>());
    }
    Runtime second(clock);
    EXPECT_EQ(second.FindExtension<Counter>(), nullptr) << "the last runtime's extension went with it";
    EXPECT_EQ(second.Extension<Counter>().count, 0);
}

TEST(FreshRuntimeTest, WithoutARuntimeTheReadsGiveTheStartingValuesAndTheLogGoesOut) {
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Input::GetKeyDown('c'));
    EXPECT_FALSE(Log::IsCapturing());
    EXPECT_EQ(Runtime::VisualRevision(), 0u);
    // Captured because a warning logged without a runtime goes to standard error, with its level
    // as a prefix.
    testing::internal::CaptureStderr();
    Log::Warning("no runtime yet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: no runtime yet\n");
}

}  // namespace
