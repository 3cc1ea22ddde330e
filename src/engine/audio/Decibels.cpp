/*
 * Converts between decibels, linear gain and slider positions, with NaN taken as silence in each
 * direction.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float DecibelsToLinear(float decibels) {
    // The negated comparison also catches NaN, for which a plain <= would be false.
    if (!(decibels > kSilentDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, decibels / 20.0f);
}

float LinearToDecibels(float linear) {
    if (!(linear > 0.0f)) {
        return kSilentDecibels;
    }
    return std::max(kSilentDecibels, 20.0f * std::log10(std::min(linear, 1.0f)));
}

float VolumeSliderToDecibels(float slider) {
    // std::clamp would let a NaN through, hence the test first.
    const float v = std::clamp(std::isnan(slider) ? 0.0f : slider, 0.0f, 1.0f);
    return (1.0f - std::sqrt(v)) * kSilentDecibels;
}

float DecibelsToVolumeSlider(float decibels) {
    const float d = std::clamp(std::isnan(decibels) ? kSilentDecibels : decibels, kSilentDecibels, 0.0f);
    // For −20 dB the root is 1 − 0.25 = 0.75 and the slider 0.5625.
    const float root = 1.0f - d / kSilentDecibels;
    return root * root;
}

}  // namespace Engine
