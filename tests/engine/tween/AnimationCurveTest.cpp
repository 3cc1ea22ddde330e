#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurveTest, HermiteSegmentsUseTheirKeysTangents) {
    struct Case {
        AnimationCurve curve;
        float time;
        float expected;
    };
    const AnimationCurve flat = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Slopes of 2 over a two-second segment: a straight line, so the tangents are scaled by the span.
    const AnimationCurve steep({{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}});
    // Keys given out of order; the peak in the middle is reached and left flat.
    const AnimationCurve peak({{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    const Case cases[] = {
        {flat, 0.5f, 0.5f},
        {flat, 0.25f, 0.15625f},  // 3s^2 - 2s^3
        {AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.25f},
        {steep, 1.0f, 2.0f},
        {steep, 0.5f, 1.0f},
        {peak, 0.5f, 1.0f},
        {peak, 0.75f, 0.5f},
        // Clamped outside the keys.
        {flat, -1.0f, 0.0f},
        {flat, 3.0f, 1.0f},
        {steep, 9.0f, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-6f) << "t=" << c.time;
    }
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreConstant) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve single;
    single.AddKey({0.3f, 7.0f, 1.0f, 1.0f});
    EXPECT_EQ(single.Evaluate(0.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(1.0f), 7.0f);
    single.AddKey({0.1f, 1.0f, 0.0f, 0.0f});
    EXPECT_EQ(single.Keys().front().time, 0.1f);
}

}  // namespace
