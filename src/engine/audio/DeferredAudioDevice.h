#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace Engine {

// The sound device, opened on a thread of its own so that the wait for it (on a machine without a
// sound server the audio library waits on its device search for a tenth of a second) never delays
// the first picture. Until it is open, sounds are only remembered: a voice still playing when the
// device arrives starts on it (the music loop), one-shots asked for meanwhile are dropped, and the
// group gains are handed over. Its voice ids stay valid across the switch.
//
// When the device cannot be opened, one warning is logged and the game goes on silently.
class DeferredAudioDevice final : public IAudioBackend {
public:
    // Makes the device, or nullptr with `error` set. Runs on the opening thread.
    using Opener = std::function<std::unique_ptr<IAudioBackend>(std::string& error)>;

    explicit DeferredAudioDevice(Opener opener);
    ~DeferredAudioDevice() override;
    DeferredAudioDevice(const DeferredAudioDevice&) = delete;
    DeferredAudioDevice& operator=(const DeferredAudioDevice&) = delete;

    // Takes the device over once it is open; called once a frame. True once the wait is over.
    bool Poll();
    bool Ready() const { return _settled; }
    // The opened device, null while waiting or when it could not be opened.
    IAudioBackend* Device() const { return _device.get(); }

    std::string_view Name() const override;
    void SetGroupGain(const AudioMixerGroup& group, float gain) override;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                     float volume) override;
    VoiceId StartVoice(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                       float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void StopAll() override;

private:
    struct Opened {
        std::unique_ptr<IAudioBackend> device;
        std::string error;
    };
    // A voice asked for before the device was open.
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;
        const AudioMixerGroup* group;
        float volume;
        bool loop;
        double endTime;
    };
    void TakeOver(Opened opened);
    VoiceId DeviceVoice(VoiceId voice) const;

    std::future<Opened> _opening;
    bool _settled = false;
    std::unique_ptr<IAudioBackend> _device;
    std::vector<std::pair<const AudioMixerGroup*, float>> _gains;
    std::unordered_map<VoiceId, Waiting> _waiting;
    std::unordered_map<VoiceId, VoiceId> _deviceVoices;  // our id -> the device's id
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
