/*
 * Keeps a tree of groups with Master at its root, and a list of parameter names that lead to them.
 * SetFloat looks a name up, stores the clamped attenuation in its group and tells the listener,
 * which can then ask EffectiveGain for the resulting level of a group. Groups are held by
 * unique_ptr, so the pointers kept by child groups, parameters and sources stay valid as the list
 * grows.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace Engine {

AudioMixer::AudioMixer() {
    // Master has to come first: Master() returns the front of the list, and AddGroup hangs new
    // groups under it by default.
    _groups.push_back(std::make_unique<AudioMixerGroup>(0, std::string(kMasterGroup), nullptr));
    ExposeParameter(kMasterParameter, Master());
    ExposeParameter(kFxParameter, AddGroup(kFxGroup));
    ExposeParameter(kMusicParameter, AddGroup(kMusicGroup));
}

AudioMixerGroup& AudioMixer::AddGroup(std::string_view name, const AudioMixerGroup* parent) {
    // For a known name the parent argument is ignored.
    for (auto& group : _groups) {
        if (group->Name() == name) {
            return *group;
        }
    }
    const auto index = static_cast<int>(_groups.size());
    _groups.push_back(
        std::make_unique<AudioMixerGroup>(index, std::string(name), parent != nullptr ? parent : &Master()));
    return *_groups.back();
}

void AudioMixer::ExposeParameter(std::string_view parameter, const AudioMixerGroup& group) {
    // The search turns the const reference into the mixer's own mutable pointer. A group of
    // another mixer matches nothing and is not exposed.
    for (auto& held : _groups) {
        if (held.get() == &group) {
            _parameters.push_back({std::string(parameter), held.get()});
            return;
        }
    }
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (auto& group : _groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    Log::Error("Audio mixer has no group: " + std::string(name));
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& parameter : _parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    Log::Error("Audio mixer has no exposed parameter: " + std::string(name));
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) {
        return false;
    }
    // A NaN from a broken control would otherwise poison every gain below this group.
    const float value = std::isnan(decibels) ? kSilentDecibels : decibels;
    // A request for 30 dB is stored as 20, and one for −200 dB as −80.
    found->group->_attenuationDecibels = std::clamp(value, kSilentDecibels, kLoudestDecibels);
    if (_onChanged) {
        _onChanged();
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Parameter* found = FindParameter(parameter);
    if (found == nullptr) {
        return false;
    }
    value = found->group->_attenuationDecibels;
    return true;
}

float AudioMixer::EffectiveGain(const AudioMixerGroup& group) const {
    float gain = 1.0f;
    // With Music and Master both at −20 dB this gives 0.1 × 0.1 = 0.01, the same as −40 dB.
    for (const AudioMixerGroup* at = &group; at != nullptr; at = at->Parent()) {
        gain *= DecibelsToLinear(at->AttenuationDecibels());
    }
    return gain;
}

}  // namespace Engine
