#pragma once

namespace Engine {

// One key of an AnimationCurve: the value at a time and the slopes arriving at and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace Engine
