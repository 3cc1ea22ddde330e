#pragma once

#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Runtime.h"

namespace Engine {

class DeferredAudioDevice;
class RecordingAudioBackend;

// The sound of one runtime: the mixer, the clip library (the game hands its clips over) and the back
// end everything plays through. It starts silent, on the recorder, so tests and headless runs never
// touch a sound device (and the library's clips are not heard, so they need no samples); the app calls
// OpenDeviceInBackground once at start-up.
class AudioSystem final : public RuntimeExtension {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem() override;

    static AudioSystem& Current() { return Runtime::Current().Extension<AudioSystem>(); }

    AudioMixer& Mixer() { return _mixer; }
    AudioClipLibrary& Clips() { return _clips; }
    IAudioBackend& Backend() { return *_backend; }
    // The recorder when it is the back end in use, otherwise nullptr.
    RecordingAudioBackend* Recorder() { return _recorder; }

    // Replaces the back end; what the old one was playing stops and the mixer's gains carry over.
    void UseBackend(std::unique_ptr<IAudioBackend> backend);
    // Switches to the sound device. When it cannot be opened the game logs one line and goes on
    // silently on the recorder; returns whether sound is now real.
    bool OpenDevice();
    // Switches to the sound device opened on a thread of its own (see DeferredAudioDevice): the game
    // goes on at once and is heard as soon as the device is there. A build without threads opens it at
    // once instead.
    void OpenDeviceInBackground();

private:
    void ApplyGains();

    AudioMixer _mixer;
    AudioClipLibrary _clips;
    std::unique_ptr<IAudioBackend> _backend;
    RecordingAudioBackend* _recorder = nullptr;
    DeferredAudioDevice* _deferred = nullptr;
    // Last, so the hook is removed before the rest of this object goes.
    HookHandle _frameHook;
};

}  // namespace Engine
