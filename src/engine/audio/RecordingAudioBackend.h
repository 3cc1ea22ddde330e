#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// One sound asked of the recorder.
struct AudioPlayRecord {
    std::string clip;
    std::string group;
    float volume = 1.0f;     // the source's volume times the one-shot scale
    float groupGain = 1.0f;  // the group's effective gain when it started
    bool oneShot = true;     // false for a voice
    bool loop = false;
    double time = 0.0;  // real seconds since start-up
    VoiceId voice = 0;  // 0 for a one-shot

    float Gain() const { return volume * groupGain; }
};

// The silent back end: plays nothing and remembers everything, so tests can assert on the sounds a
// behaviour asked for, and headless runs (or a machine without a sound device) go on quietly. Voices
// end after their clip's length in real time unless they loop.
class RecordingAudioBackend final : public IAudioBackend {
public:
    std::string_view Name() const override { return "recorder"; }
    void SetGroupGain(const AudioMixerGroup& group, float gain) override;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                     float volume) override;
    VoiceId StartVoice(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                       float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void StopAll() override;

    // The most recent plays, oldest first. A long headless run plays sounds for hours, so only the
    // latest kHistory are kept.
    static constexpr std::size_t kHistory = 1024;
    const std::vector<AudioPlayRecord>& Played() const { return _played; }
    std::vector<std::string> PlayedClipNames() const;
    const std::vector<VoiceId>& Stopped() const { return _stopped; }
    // Current effective gain of a group; 1 for a group never set.
    float GroupGain(std::string_view group) const;
    // What a voice sounds at now: its volume times its group's current gain (0 when not playing).
    float VoiceGain(VoiceId voice) const;
    void Clear();

private:
    struct Voice {
        VoiceId id;
        std::string group;
        float volume;
        bool loop;
        double endTime;
    };
    const Voice* FindVoice(VoiceId voice) const;
    void Remember(AudioPlayRecord record);

    std::vector<AudioPlayRecord> _played;
    std::vector<VoiceId> _stopped;
    std::vector<Voice> _voices;
    std::vector<std::pair<std::string, float>> _groupGains;
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
