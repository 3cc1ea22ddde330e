#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"

// Plain tones in the device format, standing in for the sounds a game would hand over.
namespace TestClips {
inline constexpr std::string_view kLoop = "Loop";        // two seconds, for voices and loops
inline constexpr std::string_view kFanfare = "Fanfare";  // half a second, for a voice that ends
inline constexpr std::string_view kChime = "Chime";
inline constexpr std::string_view kBell = "Bell";
inline constexpr std::string_view kTick = "Tick";
inline constexpr std::string_view kClick = "Click";
inline constexpr std::string_view kKnock = "Knock";

inline std::shared_ptr<const Engine::AudioClip> Tone(std::string_view name, double seconds, double hertz) {
    const auto frames = static_cast<std::size_t>(seconds * Engine::AudioClip::kSampleRate);
    std::vector<std::int16_t> samples;
    samples.reserve(frames * Engine::AudioClip::kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / Engine::AudioClip::kSampleRate;
        const auto value = static_cast<std::int16_t>(8000.0 * std::sin(2.0 * std::numbers::pi * hertz * t));
        samples.push_back(value);
        samples.push_back(value);
    }
    return std::make_shared<const Engine::AudioClip>(std::string(name), std::move(samples));
}

inline void AddTo(Engine::AudioClipLibrary& library) {
    library.Add(Tone(kLoop, 2.0, 220.0));
    library.Add(Tone(kFanfare, 0.5, 523.0));
    library.Add(Tone(kChime, 0.2, 660.0));
    library.Add(Tone(kBell, 0.3, 880.0));
    library.Add(Tone(kTick, 0.05, 1200.0));
    library.Add(Tone(kClick, 0.03, 1500.0));
    library.Add(Tone(kKnock, 0.1, 150.0));
}
}  // namespace TestClips

// A headless runtime whose sound goes to the recorder, with the test tones in its clip library.
class AudioTestFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TestClips::AddTo(Audio().Clips());
    }
    Engine::AudioSystem& Audio() { return runtime->Extension<Engine::AudioSystem>(); }
    Engine::RecordingAudioBackend& Recorder() { return *Audio().Recorder(); }
    Engine::AudioMixer& Mixer() { return Audio().Mixer(); }
};
