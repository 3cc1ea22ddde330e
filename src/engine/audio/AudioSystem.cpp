#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/audio/ClipSynthesizer.h"
#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) {
    _mixer.OnChanged([this] { ApplyGains(); });
    UseBackend(std::make_unique<RecordingAudioBackend>());
    runtime.AddHook(FramePhase::PlatformEvents, [this] {
        if (_deferred != nullptr) {
            _deferred->Poll();
        }
    });
}

AudioSystem::~AudioSystem() {
    _mixer.OnChanged(nullptr);
    _backend->StopAll();
}

AudioClipLibrary& AudioSystem::Clips() {
    // Made on first use: a runtime that never plays a sound never pays for the synthesis. Clips
    // measured for a silent back end are made again with their samples once one is heard.
    if (!_clipsMade || (_audible && !_clipsAudible)) {
        _clipsMade = true;
        _clipsAudible = _audible;
        for (const auto& clip :
             _audible ? ClipSynthesizer::GameClips() : ClipSynthesizer::SilentGameClips()) {
            _clips.Add(clip);
        }
    }
    return _clips;
}

void AudioSystem::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    if (backend == nullptr) {
        return;
    }
    if (_backend != nullptr) {
        _backend->StopAll();
    }
    _backend = std::move(backend);
    _recorder = dynamic_cast<RecordingAudioBackend*>(_backend.get());
    _deferred = dynamic_cast<DeferredAudioDevice*>(_backend.get());
    _audible = _audible || _recorder == nullptr;
    ApplyGains();
}

void AudioSystem::OpenDeviceInBackground() {
    UseBackend(std::make_unique<DeferredAudioDevice>(
        [](std::string& error) -> std::unique_ptr<IAudioBackend> { return SdlAudioBackend::Open(error); }));
}

bool AudioSystem::OpenDevice() {
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    if (device == nullptr) {
        Log::Warning("Sound device could not be opened, playing without sound: " + error);
        if (_recorder == nullptr) {
            UseBackend(std::make_unique<RecordingAudioBackend>());
        }
        return false;
    }
    UseBackend(std::move(device));
    return true;
}

void AudioSystem::ApplyGains() {
    for (const auto& group : _mixer.Groups()) {
        _backend->SetGroupGain(*group, _mixer.EffectiveGain(*group));
    }
}

}  // namespace Engine
