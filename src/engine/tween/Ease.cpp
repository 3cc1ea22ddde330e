/*
 * Turns a linear progress into an eased one without keeping any state. EvaluateEase answers both
 * ends itself and passes only progress strictly between 0 and 1 to the switch in Evaluate, which
 * works in double. The power and bounce families go through small helpers, while the other
 * formulas stand inline. IsValidEase is a separate lookup in kAllEases, so a new curve needs an
 * entry there as well as a case in the switch.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double kPi = std::numbers::pi;
// Makes BackIn dip to about -0.1, near t = 0.42, before it climbs to 1.
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Multiplied by 10t, this gives one full sine wave for each 0.3 of progress.
constexpr double kElasticFactor = 2.0 * kPi / 3.0;
constexpr double kElasticInOutFactor = 2.0 * kPi / 4.5;
constexpr double kBounceScale = 7.5625;
constexpr double kBounceSpan = 2.75;

// Four parabolas of equal steepness. Each later one is shifted to its own centre and lifted so
// that neighbours meet at 1. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.04545,
// whose scaled square is 0.015625, giving 0.765625.
double BounceOut(double t) {
    if (t < 1.0 / kBounceSpan) {
        return kBounceScale * t * t;
    }
    if (t < 2.0 / kBounceSpan) {
        t -= 1.5 / kBounceSpan;
        return kBounceScale * t * t + 0.75;
    }
    if (t < 2.5 / kBounceSpan) {
        t -= 2.25 / kBounceSpan;
        return kBounceScale * t * t + 0.9375;
    }
    t -= 2.625 / kBounceSpan;
    return kBounceScale * t * t + 0.984375;
}

// Ease-in of the power curves; out and in-out are built from it by mirroring.
double PowerIn(double t, int power) {
    return std::pow(t, power);
}
double PowerOut(double t, int power) {
    return 1.0 - std::pow(1.0 - t, power);
}
// The leading factor makes the halves meet at 0.5: for power 3, 4 * 0.125 = 0.5 from the left and
// 1 - 1 / 2 = 0.5 from the right.
double PowerInOut(double t, int power) {
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

// Only called with 0 < t < 1; the ends are fixed by the caller.
double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::SineOut:
            return std::sin(t * kPi / 2.0);
        case Ease::SineInOut:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::QuadIn:
            return PowerIn(t, 2);
        case Ease::QuadOut:
            return PowerOut(t, 2);
        case Ease::QuadInOut:
            return PowerInOut(t, 2);
        case Ease::CubicIn:
            return PowerIn(t, 3);
        case Ease::CubicOut:
            return PowerOut(t, 3);
        case Ease::CubicInOut:
            return PowerInOut(t, 3);
        case Ease::QuartIn:
            return PowerIn(t, 4);
        case Ease::QuartOut:
            return PowerOut(t, 4);
        case Ease::QuartInOut:
            return PowerInOut(t, 4);
        case Ease::QuintIn:
            return PowerIn(t, 5);
        case Ease::QuintOut:
            return PowerOut(t, 5);
        case Ease::QuintInOut:
            return PowerInOut(t, 5);
        case Ease::ExpoIn:
            // At t = 0 this would give 2^-10, about 0.001, so the exact start depends on the check
            // in EvaluateEase.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::ExpoOut:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::ExpoInOut:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::CircIn:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::CircOut:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::CircInOut:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
        case Ease::BackIn:
            return (kBackOvershoot + 1.0) * t * t * t - kBackOvershoot * t * t;
        case Ease::BackOut: {
            // u runs from -1 to 0, which mirrors BackIn and puts the overshoot above 1, near the
            // end.
            const double u = t - 1.0;
            return 1.0 + (kBackOvershoot + 1.0) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::BackInOut: {
            const double c = kBackInOutOvershoot;
            if (t < 0.5) {
                const double u = 2.0 * t;
                return u * u * ((c + 1.0) * u - c) / 2.0;
            }
            const double u = 2.0 * t - 2.0;
            return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
        }
        case Ease::ElasticIn:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticFactor);
        case Ease::ElasticOut:
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElasticFactor) + 1.0;
        case Ease::ElasticInOut: {
            const double wave = std::sin((20.0 * t - 11.125) * kElasticInOutFactor);
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
        }
        case Ease::BounceIn:
            // BounceOut turned round in both time and value, so the small bounces come first.
            return 1.0 - BounceOut(1.0 - t);
        case Ease::BounceOut:
            return BounceOut(t);
        case Ease::BounceInOut:
            return t < 0.5 ? (1.0 - BounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + BounceOut(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace

// The numbers have gaps, so a range check would not do: 12 is found, 13 is not.
bool IsValidEase(std::int32_t number) {
    return std::any_of(kAllEases.begin(), kAllEases.end(),
                       [number](Ease ease) { return static_cast<std::int32_t>(ease) == number; });
}

float EvaluateEase(Ease ease, float t) {
    // Written as a negation so that NaN also ends here and yields 0.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

}  // namespace Engine
