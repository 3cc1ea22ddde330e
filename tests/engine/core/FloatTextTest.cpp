#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "engine/core/FloatText.h"

namespace {

// Command-line values and text markup sizes are read this way: the whole text one number, as
// std::from_chars reads it, and nothing else.
TEST(FloatTextTest, ReadsAWholeNumberAndNothingElse) {
    const struct {
        std::string_view text;
        float value;
    } accepted[] = {
        {"0.05", 0.05f}, {"1", 1.0f}, {"-2.5", -2.5f}, {"1e3", 1000.0f}, {".5", 0.5f}, {"40", 40.0f},
    };
    for (const auto& [text, expected] : accepted) {
        float value = 0.0f;
        EXPECT_TRUE(Engine::ParseFloat(text, value)) << text;
        EXPECT_FLOAT_EQ(value, expected) << text;
    }
    for (const std::string_view text : {"", " 1", "+1", "1 ", "1x", "0x10", "1e99999", "px", "1,5", "--1"}) {
        float value = 7.0f;
        EXPECT_FALSE(Engine::ParseFloat(text, value)) << "'" << text << "'";
        EXPECT_EQ(value, 7.0f) << "'" << text << "' must leave the value alone";
    }
}

TEST(FloatTextTest, InfinityAndNotANumberAreNumbersForTheCallerToRefuse) {
    float value = 0.0f;
    ASSERT_TRUE(Engine::ParseFloat("inf", value));
    EXPECT_TRUE(std::isinf(value));
    ASSERT_TRUE(Engine::ParseFloat("nan", value));
    EXPECT_TRUE(std::isnan(value));
}

}  // namespace
