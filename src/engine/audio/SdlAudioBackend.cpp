/*
 * Turns play requests into sounds on SDL_mixer channels. Start does the shared work: it gets a
 * mixer chunk for the clip, picks a channel from the group's block, sets the volume and plays,
 * after which StartVoice tags the channel with a new id. _channels mirrors the mixer's channels by
 * index, so the two have to grow together. Later calls find a voice by searching that list for its
 * id, and an id whose channel has been reused is no longer found.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// SDL_mixer keeps one device per process.
bool deviceOpen = false;

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (deviceOpen) {
        error = "the sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to whatever the hardware wants, and our clips can be
    // handed to the mixer as they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) !=
        0) {
        error = Mix_GetError();
        // SDL counts the starts of a subsystem, so the successful one above needs its own quit.
        // The error text is copied first, as later SDL calls may replace it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Begins with no channels, matching the empty _channels; ChannelFor adds a block when a group
    // first plays.
    Mix_AllocateChannels(0);
    deviceOpen = true;
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::OpenOnWorkerThread(std::string& error) {
    auto device = Open(error);
    // `error` holds its own copy of SDL's text, which goes with the rest of this thread's state.
    SDL_TLSCleanup();
    return device;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop first because they read samples held by the chunks and clips released
    // afterwards.
    Mix_HaltChannel(-1);
    for (auto& chunk : _chunks) {
        // Quick-loaded chunks do not own their buffer: this frees only SDL_mixer's own record.
        Mix_FreeChunk(chunk->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    // Chunks are matched by clip pointer, so two clips with equal samples get one each. The
    // chunk's own reference keeps a clip's address from being reused by another clip.
    for (const auto& held : _chunks) {
        if (held->clip == clip) {
            return held->chunk;
        }
    }
    auto made = std::make_unique<Chunk>();
    made->clip = clip;
    const auto& samples = clip->Samples();
    const auto size = samples.size() * sizeof(std::int16_t);
    // A clip already in the device's format is played from its own samples (the mixer only reads
    // them, and the chunk holds the clip alive); any other is converted into a buffer of the chunk's.
    const Uint8* data = reinterpret_cast<const Uint8*>(samples.data());
    std::size_t length = size;
    if (clip->SampleRate() != AudioClip::kSampleRate || clip->Channels() != AudioClip::kChannels) {
        SDL_AudioCVT convert;
        if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()),
                              clip->SampleRate(), AUDIO_S16SYS, AudioClip::kChannels,
                              AudioClip::kSampleRate) < 0) {
            return nullptr;
        }
        // SDL converts in place and may need more room than the input, hence the multiplier. For
        // example, 1000 bytes of mono at the device's rate come out as 2000 bytes of stereo.
        made->bytes.resize(size * static_cast<std::size_t>(std::max(1, convert.len_mult)));
        std::memcpy(made->bytes.data(), samples.data(), size);
        convert.buf = made->bytes.data();
        convert.len = static_cast<int>(size);
        if (convert.needed != 0 && SDL_ConvertAudio(&convert) != 0) {
            return nullptr;
        }
        made->bytes.resize(static_cast<std::size_t>(convert.needed != 0 ? convert.len_cvt : convert.len));
        data = made->bytes.data();
        length = made->bytes.size();
    }
    // An empty clip gives no chunk, so Start reports failure. Failures are not cached and are
    // tried again on the next play.
    if (length == 0) {
        return nullptr;
    }
    // The mixer's call takes a writable buffer but never writes to a quick-loaded one.
    made->chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(data), static_cast<Uint32>(length));  // NOLINT
    if (made->chunk == nullptr) {
        return nullptr;
    }
    // Only the owning pointer moves here, so the sample buffer the mixer points to stays put when
    // the list grows.
    _chunks.push_back(std::move(made));
    return _chunks.back()->chunk;
}

float SdlAudioBackend::GroupGainOf(int group) const {
    for (const auto& [index, gain] : _groupGains) {
        if (index == group) {
            return gain;
        }
    }
    return 1.0f;
}

void SdlAudioBackend::ApplyVolume(int channel) {
    const Channel& state = _channels[static_cast<std::size_t>(channel)];
    // Volume 0.5 in a group at 0.5 gives 0.25, which is 32 on the mixer's scale of 128. The lower
    // bound matters because Mix_Volume takes a negative value as a query and sets nothing.
    const float level = std::clamp(state.volume * GroupGainOf(state.group), 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetGroupGain(const AudioMixerGroup& group, float gain) {
    bool known = false;
    for (auto& [index, held] : _groupGains) {
        if (index == group.Index()) {
            held = gain;
            known = true;
        }
    }
    if (!known) {
        // Kept even when the group has no channels yet; ApplyVolume reads it at the first play.
        _groupGains.emplace_back(group.Index(), gain);
    }
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].group == group.Index()) {
            ApplyVolume(static_cast<int>(channel));
        }
    }
}

int SdlAudioBackend::ChannelFor(const AudioMixerGroup& group) {
    int first = -1;
    for (const auto& [index, start] : _groupFirstChannel) {
        if (index == group.Index()) {
            first = start;
        }
    }
    // First play of this group: its block starts at the current end, so after two groups the third
    // gets channels 16 to 23.
    if (first < 0) {
        first = static_cast<int>(_channels.size());
        // The call takes the wanted total, not the number to add. If it grants fewer, the group is
        // not recorded and the next play asks again.
        const int total = Mix_AllocateChannels(first + kChannelsPerGroup);
        if (total < first + kChannelsPerGroup) {
            return -1;
        }
        Mix_GroupChannels(first, first + kChannelsPerGroup - 1, group.Index());
        _channels.resize(static_cast<std::size_t>(total));
        for (int channel = first; channel < first + kChannelsPerGroup; ++channel) {
            _channels[static_cast<std::size_t>(channel)].group = group.Index();
        }
        _groupFirstChannel.emplace_back(group.Index(), first);
    }
    // A free channel of the group, else the oldest effect; a voice is cut only when the whole block
    // is voices.
    int oldestEffect = -1;
    int oldestVoice = -1;
    for (int channel = first; channel < first + kChannelsPerGroup; ++channel) {
        const Channel& state = _channels[static_cast<std::size_t>(channel)];
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
        // Effects and voices are ranked apart by play counter. With a full block holding effects
        // started at 5 and 9 and a voice at 2, the effect from 5 gives way although the voice is
        // older.
        int& oldest = state.voice == 0 ? oldestEffect : oldestVoice;
        if (oldest < 0 || state.started < _channels[static_cast<std::size_t>(oldest)].started) {
            oldest = channel;
        }
    }
    return oldestEffect >= 0 ? oldestEffect : oldestVoice;
}

int SdlAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                           float volume, bool loop) {
    if (clip == nullptr) {
        return -1;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    // The chunk comes first, so a clip that cannot be played never costs another sound its
    // channel.
    const int channel = chunk != nullptr ? ChannelFor(group) : -1;
    if (channel < 0) {
        return -1;
    }
    // Halted before the volume changes, so the old sound is not heard at the new level.
    Mix_HaltChannel(channel);
    Channel& state = _channels[static_cast<std::size_t>(channel)];
    state.volume = volume;
    // Drops the previous voice's id, so a late StopVoice for it cannot cut the new sound.
    state.voice = 0;
    state.started = ++_playCounter;
    ApplyVolume(channel);
    // The mixer counts repeats: -1 loops without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return -1;
    }
    return channel;
}

void SdlAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, const AudioMixerGroup& group,
                                  float volume) {
    Start(clip, group, volume, false);
}

VoiceId SdlAudioBackend::StartVoice(const std::shared_ptr<const AudioClip>& clip,
                                    const AudioMixerGroup& group, float volume, bool loop) {
    const int channel = Start(clip, group, volume, loop);
    if (channel < 0) {
        return 0;
    }
    const VoiceId id = _nextVoice++;
    _channels[static_cast<std::size_t>(channel)].voice = id;
    return id;
}

int SdlAudioBackend::FindVoiceChannel(VoiceId voice) const {
    // Effects and stopped channels carry 0, so a search for it would match one of them.
    if (voice == 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < _channels.size(); ++channel) {
        if (_channels[channel].voice == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    const int channel = FindVoiceChannel(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        _channels[static_cast<std::size_t>(channel)].voice = 0;
    }
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    const int channel = FindVoiceChannel(voice);
    if (channel >= 0) {
        _channels[static_cast<std::size_t>(channel)].volume = volume;
        ApplyVolume(channel);
    }
}

bool SdlAudioBackend::IsVoicePlaying(VoiceId voice) const {
    const int channel = FindVoiceChannel(voice);
    // A channel keeps its id after the clip runs out, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudioBackend::ChannelVolume(VoiceId voice) const {
    const int channel = FindVoiceChannel(voice);
    // A volume of -1 reads the current level without changing it.
    return channel >= 0 && Mix_Playing(channel) != 0 ? Mix_Volume(channel, -1) : -1;
}

void SdlAudioBackend::StopAll() {
    // Channel -1 means all of them. Blocks and gains are kept for later plays.
    Mix_HaltChannel(-1);
    for (auto& channel : _channels) {
        channel.voice = 0;
    }
}

}  // namespace Engine
