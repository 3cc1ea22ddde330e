/*
 * Compares the easing curves with a table of worked values and checks which integers count as an
 * ease. The table rows go through EvaluateEase with their own tolerance: a small one for points
 * along a curve, none for the two ends. A second list holds the valid numbers, and its length has
 * to match the engine's own list, so an added curve must be entered here too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;

struct EaseCase {
    Ease ease;
    float t;
    // May lie outside 0..1: the back and elastic rows run below 0 or above 1 on the way, as
    // BackOut does with 1.0876975 at the middle.
    float expected;
    float tolerance;
};

// A tolerance of zero turns EXPECT_NEAR into a test for equality.
constexpr float kExact = 0.0f;
// Some eight times the spacing of floats just below and above 1, enough for rounding in the curve
// formulas but not for a wrong constant.
constexpr float kClose = 1e-6f;

// Mid values worked out by hand from the curve formulas; the back rows show the 1.70158 overshoot
// (1.70158 x 1.525 in-out), the elastic rows the 2pi/3 and 2pi/4.5 waves, the bounce rows the landings
// of the 7.5625 / 2.75 parabolas.
const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f, kClose},
    {Ease::SineIn, 2.0f / 3.0f, 0.5f, kClose},
    {Ease::SineOut, 1.0f / 3.0f, 0.5f, kClose},
    {Ease::SineInOut, 0.5f, 0.5f, kClose},
    {Ease::QuadIn, 0.5f, 0.25f, kClose},
    {Ease::QuadOut, 0.5f, 0.75f, kClose},
    {Ease::QuadInOut, 0.25f, 0.125f, kClose},
    {Ease::CubicIn, 0.5f, 0.125f, kClose},
    {Ease::CubicInOut, 0.75f, 0.9375f, kClose},
    {Ease::QuartOut, 0.5f, 0.9375f, kClose},
    {Ease::QuartInOut, 0.25f, 0.03125f, kClose},
    {Ease::QuintIn, 0.5f, 0.03125f, kClose},
    {Ease::QuintInOut, 0.25f, 0.015625f, kClose},
    {Ease::ExpoIn, 0.5f, 0.03125f, kClose},
    {Ease::ExpoOut, 0.5f, 0.96875f, kClose},
    {Ease::ExpoInOut, 0.75f, 0.984375f, kClose},
    {Ease::CircIn, 0.6f, 0.2f, kClose},
    {Ease::CircOut, 0.5f, 0.8660254f, kClose},
    {Ease::CircInOut, 0.25f, 0.0669873f, kClose},
    {Ease::BackIn, 0.5f, -0.0876975f, kClose},
    {Ease::BackOut, 0.5f, 1.0876975f, kClose},
    {Ease::BackInOut, 0.25f, -0.0996818f, kClose},
    {Ease::BackInOut, 0.75f, 1.0996818f, kClose},
    {Ease::ElasticIn, 0.5f, -0.015625f, kClose},
    {Ease::ElasticOut, 0.1f, 1.25f, kClose},
    {Ease::ElasticOut, 0.5f, 1.015625f, kClose},
    {Ease::ElasticInOut, 0.5f, 0.5f, kClose},
    {Ease::BounceOut, 1.0f / 2.75f, 1.0f, kClose},
    {Ease::BounceOut, 0.5f, 0.765625f, kClose},
    {Ease::BounceOut, 2.0f / 2.75f, 1.0f, kClose},
    {Ease::BounceIn, 0.5f, 0.234375f, kClose},
    {Ease::BounceInOut, 0.5f, 0.5f, kClose},
    // Exact ends: exponential and elastic curves are pinned to 0 and 1, and so is everything else,
    // so a finished animation sits exactly on its target.
    {Ease::ExpoIn, 0.0f, 0.0f, kExact},
    {Ease::ExpoIn, 1.0f, 1.0f, kExact},
    {Ease::ExpoOut, 0.0f, 0.0f, kExact},
    {Ease::ExpoOut, 1.0f, 1.0f, kExact},
    {Ease::ExpoInOut, 0.0f, 0.0f, kExact},
    {Ease::ExpoInOut, 1.0f, 1.0f, kExact},
    {Ease::ElasticIn, 0.0f, 0.0f, kExact},
    {Ease::ElasticIn, 1.0f, 1.0f, kExact},
    {Ease::ElasticOut, 0.0f, 0.0f, kExact},
    {Ease::ElasticOut, 1.0f, 1.0f, kExact},
    {Ease::ElasticInOut, 0.0f, 0.0f, kExact},
    {Ease::ElasticInOut, 1.0f, 1.0f, kExact},
    {Ease::SineIn, 1.0f, 1.0f, kExact},
    {Ease::BackOut, 1.0f, 1.0f, kExact},
    {Ease::BounceIn, 0.0f, 0.0f, kExact},
    {Ease::BounceOut, 1.0f, 1.0f, kExact},
    {Ease::CircOut, 1.0f, 1.0f, kExact},
};

// For example QuadInOut at 0.25 is 2 x 0.25 squared = 0.125, and CubicInOut at 0.75 is 1 - 4 x
// 0.25 cubed = 0.9375.
TEST(EaseTest, CurvesMatchKnownValues) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(Engine::EvaluateEase(c.ease, c.t), c.expected, c.tolerance)
            << "ease " << static_cast<std::int32_t>(c.ease) << " at t=" << c.t;
    }
}

TEST(EaseTest, OnlyTheTableNumbersAreValid) {
    // 0 stands alone, and each ten from 10 to 100 has three entries ending in 0, 1 and 2: 31
    // numbers in all.
    const std::int32_t table[] = {0,  10, 11, 12, 20, 21, 22, 30, 31, 32, 40, 41, 42,  50,  51, 52,
                                  60, 61, 62, 70, 71, 72, 80, 81, 82, 90, 91, 92, 100, 101, 102};
    for (std::int32_t number : table) {
        EXPECT_TRUE(Engine::IsValidEase(number)) << number;
    }
    // Picked from the gaps and from beyond both ends, so a plain range check from 0 to 102 would
    // let 1, 9 or 13 through and fail.
    for (std::int32_t number : {-1, 1, 9, 13, 23, 33, 63, 83, 93, 103, 110}) {
        EXPECT_FALSE(Engine::IsValidEase(number)) << number;
    }
    // Catches a curve that was added to the engine's list but not to this one.
    EXPECT_EQ(Engine::kAllEases.size(), std::size(table));
}

}  // namespace
