/*
 * Ties a frame hook's life to its handle, played out against the fixture's runtime. Two of the
 * tests add hooks that append a name to a list, step frames and compare the list, which checks
 * both who was called and in what order. The last one lets the handle outlive the runtime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HookHandle.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

namespace {
using Engine::FramePhase;
using Engine::HookHandle;

class HookHandleTest : public EngineFixture {};

TEST_F(HookHandleTest, AHookRunsWhileItsHandleLivesAndStopsWhenItIsDroppedOrReset) {
    std::vector<std::string> calls;
    HookHandle kept = runtime->AddHook(FramePhase::Render, [&calls] { calls.emplace_back("kept"); });
    auto dropped = std::make_unique<HookHandle>(
        runtime->AddHook(FramePhase::Render, [&calls] { calls.emplace_back("dropped"); }));
    HookHandle reset = runtime->AddHook(FramePhase::Animations, [&calls] { calls.emplace_back("reset"); });
    StepFrame();
    // The phase counts before the order of adding: "reset" was added last but runs first, because
    // Animations comes before Render.
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "kept", "dropped"}));

    calls.clear();
    dropped.reset();
    reset.Remove();
    EXPECT_FALSE(reset.Active());
    EXPECT_TRUE(kept.Active());
    StepFrame();
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(HookHandleTest, AHookRemovedByAnEarlierOneInTheSamePhaseIsNotCalled) {
    std::vector<std::string> calls;
    // Declared ahead of `first`, whose callback captures it by reference, and filled in after
    // `first` is added so that its turn comes later in the phase.
    HookHandle second;
    HookHandle first = runtime->AddHook(FramePhase::PlatformEvents, [&] {
        calls.emplace_back("first");
        second.Remove();
    });
    second = runtime->AddHook(FramePhase::PlatformEvents, [&calls] { calls.emplace_back("second"); });
    // In the second frame `first` removes a handle that is already removed, which must do nothing.
    StepFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST_F(HookHandleTest, AHandleThatOutlivesItsRuntimeIsHarmless) {
    HookHandle handle = runtime->AddHook(FramePhase::Render, [] {});
    runtime.reset();
    EXPECT_FALSE(handle.Active());
    handle.Remove();
}

}  // namespace
