/*
 * Keeps a log of the sounds asked for instead of playing them. Each play becomes a record with the
 * group's gain at that moment copied in, and a started voice also gets an entry in a separate list
 * that the stop, volume and playing calls work on. Nothing runs in the background: whether a voice
 * has ended is worked out from the clock when someone asks, so a finished voice stays in the list
 * until StopVoice or StopAll removes it.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

void RecordingAudioBackend::SetGroupGain(const AudioMixerGroup& group, float gain) {
    for (auto& [name, held] : _groupGains) {
        if (name == group.Name()) {
            held = gain;
            return;
        }
    }
    _groupGains.emplace_back(group.Name(), gain);
}

float RecordingAudioBackend::GroupGain(std::string_view group) const {
    for (const auto& [name, gain] : _groupGains) {
        if (name == group) {
            return gain;
        }
    }
    return 1.0f;
}

void RecordingAudioBackend::PlayOneShot(const std::shared_ptr<const AudioClip>& clip,
                                        const AudioMixerGroup& group, float volume) {
    if (clip == nullptr) {
        return;
    }
    Remember({clip->Name(), group.Name(), volume, GroupGain(group.Name()), true, false,
              Time::RealTimeSinceStartup(), 0});
}

VoiceId RecordingAudioBackend::StartVoice(const std::shared_ptr<const AudioClip>& clip,
                                          const AudioMixerGroup& group, float volume, bool loop) {
    if (clip == nullptr) {
        return 0;
    }
    const VoiceId id = _nextVoice++;
    const double now = Time::RealTimeSinceStartup();
    // A 2 second clip started at 10.0 counts as playing until 12.0. A looping voice stores an end
    // time too, but FindVoice ignores it.
    _voices.push_back({id, group.Name(), volume, loop, now + clip->Length()});
    Remember({clip->Name(), group.Name(), volume, GroupGain(group.Name()), false, loop, now, id});
    return id;
}

void RecordingAudioBackend::Remember(AudioPlayRecord record) {
    // At 1024 records the oldest 512 go in one step, leaving 513 after the push, so the costly
    // erase at the front stays rare.
    if (_played.size() >= kHistory) {
        _played.erase(_played.begin(), _played.begin() + static_cast<std::ptrdiff_t>(kHistory / 2));
    }
    _played.push_back(std::move(record));
}

void RecordingAudioBackend::StopVoice(VoiceId voice) {
    // The size tells whether the id was held: an unknown id or a second stop adds nothing to the
    // stopped list.
    const auto before = _voices.size();
    std::erase_if(_voices, [voice](const Voice& held) { return held.id == voice; });
    if (_voices.size() != before) {
        if (_stopped.size() >= kHistory) {
            _stopped.erase(_stopped.begin(), _stopped.begin() + static_cast<std::ptrdiff_t>(kHistory / 2));
        }
        _stopped.push_back(voice);
    }
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    for (auto& held : _voices) {
        if (held.id == voice) {
            held.volume = volume;
        }
    }
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::FindVoice(VoiceId voice) const {
    for (const auto& held : _voices) {
        if (held.id == voice && (held.loop || Time::RealTimeSinceStartup() < held.endTime)) {
            return &held;
        }
    }
    return nullptr;
}

bool RecordingAudioBackend::IsVoicePlaying(VoiceId voice) const {
    return FindVoice(voice) != nullptr;
}

float RecordingAudioBackend::VoiceGain(VoiceId voice) const {
    const Voice* held = FindVoice(voice);
    // Uses the group's gain now, not the one recorded at the start: volume 0.5 in a group at 0.4
    // gives 0.2.
    return held != nullptr ? held->volume * GroupGain(held->group) : 0.0f;
}

void RecordingAudioBackend::StopAll() {
    // Has to run before the clear, because IsVoicePlaying looks the ids up in this same list.
    for (const auto& held : _voices) {
        if (IsVoicePlaying(held.id)) {
            _stopped.push_back(held.id);
        }
    }
    _voices.clear();
}

std::vector<std::string> RecordingAudioBackend::PlayedClipNames() const {
    std::vector<std::string> names;
    names.reserve(_played.size());
    for (const auto& record : _played) {
        names.push_back(record.clip);
    }
    return names;
}

// Only the logs are emptied; voices, group gains and the id counter carry on.
void RecordingAudioBackend::Clear() {
    _played.clear();
    _stopped.clear();
}

}  // namespace Engine
