/*
 * Evaluates a curve through keyframes by cubic Hermite interpolation between the two keys around a
 * time, holding the end values outside the range. The search relies on _keys being sorted by time,
 * which the constructor and AddKey both maintain.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, matching AddKey, which inserts
    // after its equals.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // Two keys at the same time would divide by zero, so their slope is 0.
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also ends here, with the first value, and never
    // reaches the search.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The first key after `time`; there is one before it because of the checks above.
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The weights work on s from 0 to 1, so tangents, given per unit of time, are scaled by
    // `span`. Linear(0, 0, 2, 10) has slope 5; at time 1, s is 0.5 and the sum is 0 + 1.25 + 5 -
    // 1.25 = 5.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Engine
