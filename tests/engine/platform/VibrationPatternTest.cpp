#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/VibrationPattern.h"

namespace {

using Pattern = std::vector<std::int64_t>;

// A phone's pattern starts with a pause (off, on, off ...); the browser's starts with a buzz (on,
// off, on ...). The same buzzes must come at the same moments.
TEST(VibrationPatternTest, BrowserPatternBuzzesAtTheSameMoments) {
    const struct {
        Pattern phone;
        Pattern browser;
    } cases[] = {
        {{}, {}},
        {{0, 200}, {200}},
        {{100, 200}, {0, 100, 200}},
        {{0, 50, 100, 50}, {50, 100, 50}},
        {{30, 40, 50}, {0, 30, 40, 50}},
        {{-10, 200, -5, 100}, {200, 0, 100}},
    };
    for (const auto& [phone, browser] : cases) {
        EXPECT_EQ(Engine::BrowserVibrationPattern(phone), browser) << ::testing::PrintToString(phone);
    }
}

}  // namespace
