#include <gtest/gtest.h>

#include "engine/audio/Decibels.h"

namespace {

struct DecibelCase {
    float decibels;
    float linear;
};

// Both directions of the standard conversion; the silent floor is where off-by-one mistakes hide.
TEST(DecibelsTest, DecibelsAndLinearLevelsConvertBothWays) {
    const DecibelCase cases[] = {
        {0.0f, 1.0f}, {-6.0206f, 0.5f}, {-12.0412f, 0.25f}, {-20.0f, 0.1f}, {-60.0f, 0.001f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Engine::DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels << " dB";
        EXPECT_NEAR(Engine::LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
    }
}

TEST(DecibelsTest, TheSilentFloorIsExactSilenceAndNothingGoesBelowIt) {
    EXPECT_EQ(Engine::DecibelsToLinear(-80.0f), 0.0f);
    EXPECT_EQ(Engine::DecibelsToLinear(-120.0f), 0.0f);
    EXPECT_EQ(Engine::LinearToDecibels(0.0f), -80.0f);
    EXPECT_EQ(Engine::LinearToDecibels(-0.5f), -80.0f);
    EXPECT_EQ(Engine::LinearToDecibels(1e-6f), -80.0f);  // −120 dB would be below the floor
    EXPECT_EQ(Engine::LinearToDecibels(2.0f), 0.0f);     // a slider cannot go past full
}

struct SliderCase {
    float slider;
    float decibels;
};

// The settings panel's sliders: (1 − √v) × (−80).
TEST(DecibelsTest, VolumeSliderCurveMatchesTheSettingsPanel) {
    const SliderCase cases[] = {{1.0f, 0.0f}, {0.25f, -40.0f}, {0.0f, -80.0f}, {0.5625f, -20.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Engine::VolumeSliderToDecibels(c.slider), c.decibels, 1e-4f) << c.slider;
        EXPECT_NEAR(Engine::DecibelsToVolumeSlider(c.decibels), c.slider, 1e-5f) << c.decibels;
    }
    EXPECT_EQ(Engine::VolumeSliderToDecibels(-1.0f), -80.0f);
    EXPECT_EQ(Engine::VolumeSliderToDecibels(3.0f), 0.0f);
}

}  // namespace
