/*
 * Keeps one back end in step with the mixer. Every switch goes through UseBackend, and the
 * constructor installs a recorder there, so later calls can use _backend without a null check.
 * Mixer changes reach the back end through ApplyGains, and a frame hook polls the deferred device
 * while one is in use.
 */
#include "engine/audio/AudioSystem.h"

#include <string>

#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadSupport.h"

namespace Engine {

AudioSystem::AudioSystem(Runtime& runtime) {
    _mixer.OnChanged([this] { ApplyGains(); });
    UseBackend(std::make_unique<RecordingAudioBackend>());
    _frameHook = runtime.AddHook(
        FramePhase::PlatformEvents,
        [this] {
            if (_deferred != nullptr) {
                _deferred->Poll();
            }
        },
        [this] { return _deferred == nullptr; });
}

AudioSystem::~AudioSystem() {
    // The listener captures this, and _backend is destroyed before _mixer.
    _mixer.OnChanged(nullptr);
    _backend->StopAll();
}

void AudioSystem::UseBackend(std::unique_ptr<IAudioBackend> backend) {
    if (backend == nullptr) {
        return;
    }
    if (_backend != nullptr) {
        _backend->StopAll();
    }
    _backend = std::move(backend);
    // Both pointers borrow from _backend, so each switch must refresh them; both are null for
    // SdlAudioBackend.
    _recorder = dynamic_cast<RecordingAudioBackend*>(_backend.get());
    _deferred = dynamic_cast<DeferredAudioDevice*>(_backend.get());
    // A deferred device counts as audible even before it opens. Falling back to the recorder does
    // not reset this.
    if (_recorder == nullptr) {
        _clips.Audible(true);
    }
    ApplyGains();
}

void AudioSystem::OpenDeviceInBackground() {
    // A build without threads (a browser page) opens it here; the page's audio needs no wait.
    if constexpr (!kCanStartThreads) {
        OpenDevice();
        return;
    }
    UseBackend(
        std::make_unique<DeferredAudioDevice>([](std::string& error) -> std::unique_ptr<IAudioBackend> {
            return SdlAudioBackend::OpenOnWorkerThread(error);
        }));
}

bool AudioSystem::OpenDevice() {
    std::string error;
    auto device = SdlAudioBackend::Open(error);
    if (device == nullptr) {
        Log::Warning("Sound device could not be opened, playing without sound: " + error);
        // A recorder already in use stays, keeping its history.
        if (_recorder == nullptr) {
            UseBackend(std::make_unique<RecordingAudioBackend>());
        }
        return false;
    }
    UseBackend(std::move(device));
    return true;
}

void AudioSystem::ApplyGains() {
    // All groups are resent because a parent's change alters its children: Master at -80 dB gives
    // FX gain 0.
    for (const auto& group : _mixer.Groups()) {
        _backend->SetGroupGain(*group, _mixer.EffectiveGain(*group));
    }
}

}  // namespace Engine
