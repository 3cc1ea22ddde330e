#pragma once

namespace Engine {

// Attenuation at or below this level is silence; it is also the bottom of every volume control.
inline constexpr float kSilentDecibels = -80.0f;
// Top of the range a mixer parameter accepts. Our channels cannot amplify, so a gain above 1 is
// played at full volume.
inline constexpr float kLoudestDecibels = 20.0f;

// 10^(dB/20); kSilentDecibels and below give exactly 0.
float DecibelsToLinear(float decibels);

// 20·log10(v) for a linear level in 0..1, never below kSilentDecibels (0 gives kSilentDecibels).
float LinearToDecibels(float linear);

// The curve of the settings panel's volume sliders: (1 − √v) × (−80) dB, so a slider at 1 is 0 dB,
// at 0.25 is −40 dB and at 0 is silence. The sliders and the mute switches both go through this
// pair so that switching a mute off restores what the slider shows.
float VolumeSliderToDecibels(float slider);
float DecibelsToVolumeSlider(float decibels);

}  // namespace Engine
