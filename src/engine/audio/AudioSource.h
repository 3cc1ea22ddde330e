#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioMixerGroup;

// Plays clips from a node, through one mixer group (Master unless set). One-shots overlap freely
// and cannot be stopped; Play/Stop drive the source's single voice, which a new Play restarts and
// which stops when the source is disabled or destroyed.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void Clip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void Loop(bool value) { _loop = value; }
    float Volume() const { return _volume; }
    void Volume(float value);
    // nullptr routes to the master group.
    const AudioMixerGroup* OutputAudioMixerGroup() const { return _group; }
    void OutputAudioMixerGroup(const AudioMixerGroup* group) { _group = group; }
    // By name from the runtime's mixer; an unknown name logs one error and keeps the group as it was.
    void OutputAudioMixerGroup(std::string_view groupName);

    // Plays `clip` once at Volume() × volumeScale over whatever is sounding. No clip logs one error.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    // The clip of that name from the runtime's library; an unknown name logs one error, plays nothing.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);

    // Starts Clip() on the voice from the beginning, cutting what the voice was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    const AudioMixerGroup& Group() const;

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    const AudioMixerGroup* _group = nullptr;
    VoiceId _voice = 0;
};

}  // namespace Engine
