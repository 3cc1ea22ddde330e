#pragma once

#include <vector>

#include "engine/tween/Keyframe.h"

namespace Engine {

// A value shaped over time by keys joined with cubic Hermite segments (each segment uses the left key's
// out tangent and the right key's in tangent). Before the first key and after the last the curve holds
// their values. Tween shapes use it over normalised time 0..1.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: a gentle start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Keeps the keys in time order.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
