#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Machine.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

// A headless engine on a manual clock with the log captured, on a machine of the test's own (what a
// test pretends about the wall clock, the browser or the network ends with the test). Tests build the
// few nodes they need and step frames of a chosen length.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;

    void StepFrame(double seconds = kFrame);
    void StepFrames(int count, double seconds = kFrame);
    // Runs frames of `frameSeconds` until at least `seconds` have passed on the clock.
    void StepSeconds(double seconds, double frameSeconds = kFrame);

    static std::vector<std::string> LogLines();
    static bool LogContains(const std::string& text);

    Engine::ManualClock clock;
    // Outlives every runtime of the test: a restart of the game makes a new runtime on it.
    Engine::Machine machine;
    std::unique_ptr<Engine::Runtime> runtime;
};
