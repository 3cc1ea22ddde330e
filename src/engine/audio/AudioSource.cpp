/*
 * Plays clips through the current AudioSystem, either as one-shots that are handed over and
 * forgotten or on a single voice whose id is kept in _voice, where 0 means none. Clip, group and
 * loop are read when Play starts the voice, so changing them later waits for the next Play. Volume
 * also reaches a voice already started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace Engine {

void AudioSource::Volume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    if (_voice != 0) {
        AudioSystem::Current().Backend().SetVoiceVolume(_voice, _volume);
    }
}

void AudioSource::OutputAudioMixerGroup(std::string_view groupName) {
    if (const AudioMixerGroup* group = AudioSystem::Current().Mixer().FindGroup(groupName)) {
        _group = group;
    }
}

const AudioMixerGroup& AudioSource::Group() const {
    return _group != nullptr ? *_group : AudioSystem::Current().Mixer().Master();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (clip == nullptr) {
        Log::Error("AudioSource.PlayOneShot was called with no clip");
        return;
    }
    // A negative scale counts as 0, but one above 1 is not capped: volume 0.5 with scale 3 passes
    // on 1.5.
    const float volume = _volume * std::max(0.0f, volumeScale);
    AudioSystem::Current().Backend().PlayOneShot(clip, Group(), volume);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (auto clip = AudioSystem::Current().Clips().Find(clipName)) {
        PlayOneShot(clip, volumeScale);
    }
}

void AudioSource::Play() {
    IAudioBackend& backend = AudioSystem::Current().Backend();
    // The old voice is stopped before the clip is checked, so Play without a clip still silences
    // it.
    if (_voice != 0) {
        backend.StopVoice(_voice);
        _voice = 0;
    }
    if (_clip == nullptr) {
        Log::Error("AudioSource.Play was called with no clip");
        return;
    }
    _voice = backend.StartVoice(_clip, Group(), _volume, _loop);
}

void AudioSource::Stop() {
    if (_voice == 0) {
        return;
    }
    // This also runs on disable and destroy, so an absent runtime or audio system is accepted and
    // the id is dropped all the same.
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        if (auto* audio = runtime->FindExtension<AudioSystem>()) {
            audio->Backend().StopVoice(_voice);
        }
    }
    _voice = 0;
}

bool AudioSource::IsPlaying() const {
    // _voice keeps its id after a clip has run out, so the back end has to be asked.
    return _voice != 0 && AudioSystem::Current().Backend().IsVoicePlaying(_voice);
}

}  // namespace Engine
