#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// Plays through SDL_mixer. Every mixer group gets its own block of channels, so a burst of effects
// can never take the music's channel; a channel's volume is the group gain times what it was asked
// to play at, and follows the group whenever the mixer changes. The device runs at the clips' own
// format (44.1 kHz, 16-bit, stereo) so clips are handed over without a conversion per play.
class SdlAudioBackend final : public IAudioBackend {
public:
    static constexpr int kChannelsPerGroup = 8;

    // Opens the default sound device; nullptr with `error` set when it cannot (no device, no driver,
    // or one already open in this process).
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Open, from a thread the game started itself (the start-up opener, see DeferredAudioDevice). SDL
    // keeps some state per thread, its last error text among it, and frees it only for the threads
    // SDL started: this hands the calling thread's back before returning, so none is left behind when
    // the thread ends.
    static std::unique_ptr<SdlAudioBackend> OpenOnWorkerThread(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl-mixer"; }
    void SetGroupGain(const AudioMixerGroup& group, float gain) override;
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                     float volume) override;
    VoiceId StartVoice(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                       float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void StopAll() override;

    // The SDL_mixer volume (0..128) of the channel a voice plays on, -1 when it is not playing.
    int ChannelVolume(VoiceId voice) const;

private:
    SdlAudioBackend() = default;

    struct Chunk {
        std::shared_ptr<const AudioClip> clip;  // keeps the clip alive while a channel may play it
        std::vector<std::uint8_t> bytes;        // converted samples, for a clip not in the device's format
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        int group = 0;
        float volume = 1.0f;
        VoiceId voice = 0;
        std::uint64_t started = 0;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int ChannelFor(const AudioMixerGroup& group);
    int Start(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group, float volume,
              bool loop);
    int FindVoiceChannel(VoiceId voice) const;
    void ApplyVolume(int channel);
    float GroupGainOf(int group) const;

    std::vector<std::unique_ptr<Chunk>> _chunks;
    std::vector<Channel> _channels;
    std::vector<std::pair<int, int>> _groupFirstChannel;  // group index, first channel of its block
    std::vector<std::pair<int, float>> _groupGains;
    std::uint64_t _playCounter = 0;
    VoiceId _nextVoice = 1;
};

}  // namespace Engine
