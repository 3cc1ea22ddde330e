#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// Easing curves by the numbers that content data stores. The numbering is part of
// the content data format: never renumber an entry.
enum class Ease : std::int32_t {
    Linear = 0,
    SineIn = 10,
    SineOut = 11,
    SineInOut = 12,
    QuadIn = 20,
    QuadOut = 21,
    QuadInOut = 22,
    CubicIn = 30,
    CubicOut = 31,
    CubicInOut = 32,
    QuartIn = 40,
    QuartOut = 41,
    QuartInOut = 42,
    QuintIn = 50,
    QuintOut = 51,
    QuintInOut = 52,
    ExpoIn = 60,
    ExpoOut = 61,
    ExpoInOut = 62,
    CircIn = 70,
    CircOut = 71,
    CircInOut = 72,
    BackIn = 80,
    BackOut = 81,
    BackInOut = 82,
    ElasticIn = 90,
    ElasticOut = 91,
    ElasticInOut = 92,
    BounceIn = 100,
    BounceOut = 101,
    BounceInOut = 102,
};

inline constexpr std::array<Ease, 31> kAllEases = {
    Ease::Linear,      Ease::SineIn,    Ease::SineOut,    Ease::SineInOut,    Ease::QuadIn,   Ease::QuadOut,
    Ease::QuadInOut,   Ease::CubicIn,   Ease::CubicOut,   Ease::CubicInOut,   Ease::QuartIn,  Ease::QuartOut,
    Ease::QuartInOut,  Ease::QuintIn,   Ease::QuintOut,   Ease::QuintInOut,   Ease::ExpoIn,   Ease::ExpoOut,
    Ease::ExpoInOut,   Ease::CircIn,    Ease::CircOut,    Ease::CircInOut,    Ease::BackIn,   Ease::BackOut,
    Ease::BackInOut,   Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut, Ease::BounceIn, Ease::BounceOut,
    Ease::BounceInOut,
};

// True for the numbers of the table above; data loaders reject anything else.
bool IsValidEase(std::int32_t number);
inline bool IsValidEase(Ease ease) {
    return IsValidEase(static_cast<std::int32_t>(ease));
}

// The eased progress for a linear progress t. Every curve is exactly 0 at t <= 0 and exactly 1 at
// t >= 1, so an animation always lands on its end values; in between, the back and elastic curves
// leave 0..1 on purpose. An unknown ease evaluates as Linear (callers check IsValidEase first).
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
