/*
 * Stands in for a sound device while the real one is opened on another thread. Until then gains
 * and voices are noted down; Poll notices that the opener has finished, and TakeOver replays the
 * notes on the device or, if there is none, settles on silence. Callers hold ids from _nextVoice,
 * which _deviceVoices translates into the device's own, so an id given out early stays good after
 * the switch.
 */
#include "engine/audio/DeferredAudioDevice.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

DeferredAudioDevice::DeferredAudioDevice(Opener opener) {
    auto open = [opener = std::move(opener)] {
        Opened opened;
        opened.device = opener(opened.error);
        return opened;
    };
    try {
        // The opener is passed as a copy, so it is still whole for the call in the catch block.
        _opening = std::async(std::launch::async, open);
    } catch (const std::system_error&) {
        // No thread to spare: open it here and now, as before.
        TakeOver(open());
    }
}

DeferredAudioDevice::~DeferredAudioDevice() {
    // The future is no longer valid once Poll has taken its result. Otherwise get() waits for the
    // opener to finish, so destruction can block for as long as opening takes.
    if (_opening.valid()) {
        Opened late = _opening.get();
        if (late.device != nullptr) {
            late.device->StopAll();
        }
    }
    if (_device != nullptr) {
        _device->StopAll();
    }
}

bool DeferredAudioDevice::Poll() {
    // The zero wait returns at once, so polling does not hold up the caller. get() empties the
    // future, so its result is taken over once, on the thread that polls.
    if (!_settled && _opening.valid() &&
        _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeOver(_opening.get());
    }
    return _settled;
}

void DeferredAudioDevice::TakeOver(Opened opened) {
    _settled = true;
    if (opened.device == nullptr) {
        Log::Warning("Sound device could not be opened, playing without sound: " + opened.error);
        _waiting.clear();
        return;
    }
    _device = std::move(opened.device);
    // Gains go first, so that the voices started below have their group's level from the outset.
    for (const auto& [group, gain] : _gains) {
        _device->SetGroupGain(*group, gain);
    }
    const double now = Time::RealTimeSinceStartup();
    for (const auto& [id, voice] : _waiting) {
        // A 2 second clip asked for at 10.0 has its end at 12.0. A device ready at 11.0 still
        // starts it, with no offset passed; at 12.5 it is left out, and its id then counts as not
        // playing.
        if (voice.loop || voice.endTime > now) {
            const VoiceId started = _device->StartVoice(voice.clip, *voice.group, voice.volume, voice.loop);
            if (started != 0) {
                _deviceVoices[id] = started;
            }
        }
    }
    _waiting.clear();
}

// Entries are added only once _device is set, so a nonzero result lets callers use _device without
// a null check.
VoiceId DeferredAudioDevice::DeviceVoice(VoiceId voice) const {
    const auto it = _deviceVoices.find(voice);
    return it != _deviceVoices.end() ? it->second : 0;
}

std::string_view DeferredAudioDevice::Name() const {
    if (_device != nullptr) {
        return _device->Name();
    }
    return _settled ? "silent" : "opening";
}

void DeferredAudioDevice::SetGroupGain(const AudioMixerGroup& group, float gain) {
    if (_device != nullptr) {
        _device->SetGroupGain(group, gain);
        return;
    }
    // One entry is kept per group, holding its latest gain for TakeOver to pass on.
    for (auto& [held, value] : _gains) {
        if (held == &group) {
            value = gain;
            return;
        }
    }
    _gains.emplace_back(&group, gain);
}

void DeferredAudioDevice::PlayOneShot(const std::shared_ptr<const AudioClip>& clip,
                                      const AudioMixerGroup& group, float volume) {
    // A one-shot asked for before the device is there is dropped, not held back to sound late.
    if (_device != nullptr) {
        _device->PlayOneShot(clip, group, volume);
    }
}

VoiceId DeferredAudioDevice::StartVoice(const std::shared_ptr<const AudioClip>& clip,
                                        const AudioMixerGroup& group, float volume, bool loop) {
    if (clip == nullptr || (_settled && _device == nullptr)) {
        return 0;
    }
    const VoiceId id = _nextVoice++;
    if (_device != nullptr) {
        const VoiceId started = _device->StartVoice(clip, group, volume, loop);
        if (started == 0) {
            return 0;
        }
        _deviceVoices[id] = started;
    } else {
        // The end time lets a voice that nobody hears yet run out by the clock: 88200 frames at
        // 44100 per second end 2 seconds from now.
        _waiting[id] = Waiting{clip, &group, volume, loop, Time::RealTimeSinceStartup() + clip->Length()};
    }
    return id;
}

void DeferredAudioDevice::StopVoice(VoiceId voice) {
    _waiting.erase(voice);
    if (const VoiceId started = DeviceVoice(voice); started != 0) {
        _device->StopVoice(started);
        _deviceVoices.erase(voice);
    }
}

void DeferredAudioDevice::SetVoiceVolume(VoiceId voice, float volume) {
    if (const auto it = _waiting.find(voice); it != _waiting.end()) {
        // TakeOver starts the voice with this volume.
        it->second.volume = volume;
    } else if (const VoiceId started = DeviceVoice(voice); started != 0) {
        _device->SetVoiceVolume(started, volume);
    }
}

bool DeferredAudioDevice::IsVoicePlaying(VoiceId voice) const {
    if (const auto it = _waiting.find(voice); it != _waiting.end()) {
        return it->second.loop || it->second.endTime > Time::RealTimeSinceStartup();
    }
    const VoiceId started = DeviceVoice(voice);
    return started != 0 && _device->IsVoicePlaying(started);
}

void DeferredAudioDevice::StopAll() {
    // The gains and a pending opening are left alone, so the device can still take over and play
    // voices started after this call.
    _waiting.clear();
    _deviceVoices.clear();
    if (_device != nullptr) {
        _device->StopAll();
    }
}

}  // namespace Engine
