#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

// Groups ("Master", "FX", "Music") with attenuations in decibels, some of them exposed under a
// parameter name that the settings code sets ("VolFX", "VolMusic", "VolMaster").
class AudioMixer {
public:
    static constexpr std::string_view kMasterGroup = "Master";
    static constexpr std::string_view kFxGroup = "FX";
    static constexpr std::string_view kMusicGroup = "Music";
    static constexpr std::string_view kMasterParameter = "VolMaster";
    static constexpr std::string_view kFxParameter = "VolFX";
    static constexpr std::string_view kMusicParameter = "VolMusic";

    // The game's mixer: Master with FX and Music under it, each exposed.
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // A new group under `parent` (Master when null). Returns the one already there for a known name.
    AudioMixerGroup& AddGroup(std::string_view name, const AudioMixerGroup* parent = nullptr);
    void ExposeParameter(std::string_view parameter, const AudioMixerGroup& group);

    AudioMixerGroup& Master() { return *_groups.front(); }
    // Logs "Audio mixer has no group: <name>" and returns nullptr when there is none.
    AudioMixerGroup* FindGroup(std::string_view name);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Attenuation in dB, clamped to [kSilentDecibels, kLoudestDecibels]. An unknown name logs
    // "Audio mixer has no exposed parameter: <name>" and changes nothing.
    bool SetFloat(std::string_view parameter, float decibels);
    // False (with the same error) for an unknown name; `value` is then left as it was.
    bool GetFloat(std::string_view parameter, float& value) const;

    // Linear gain of a group with all its parents' attenuations applied; 0 when any is silent.
    float EffectiveGain(const AudioMixerGroup& group) const;

    // Told after every change of an attenuation, so the back end can follow.
    void OnChanged(std::function<void()> listener) { _onChanged = std::move(listener); }

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<Parameter> _parameters;
    std::function<void()> _onChanged;
};

}  // namespace Engine
