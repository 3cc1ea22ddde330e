#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace Engine {

// Names one voice started by StartVoice; 0 is never a voice.
using VoiceId = std::uint64_t;

// Where sound goes: the sound device in the app, a recorder in tests and headless runs. Volumes are
// linear 0..1 and exclude the group gain, which the back end applies itself from SetGroupGain.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Effective linear gain of a group (its own and its parents' attenuation).
    virtual void SetGroupGain(const AudioMixerGroup& group, float gain) = 0;
    // Fire and forget; overlaps whatever is sounding.
    virtual void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                             float volume) = 0;
    // A voice that can be stopped and asked about; a looping one plays until stopped.
    virtual VoiceId StartVoice(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                               float volume, bool loop) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    // Silences everything at once (back end replaced, runtime closing).
    virtual void StopAll() = 0;
};

}  // namespace Engine
