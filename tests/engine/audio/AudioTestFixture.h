#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/EngineFixture.h"

// A headless runtime whose sound goes to the recorder.
class AudioTestFixture : public EngineFixture {
protected:
    Engine::AudioSystem& Audio() { return runtime->Extension<Engine::AudioSystem>(); }
    Engine::RecordingAudioBackend& Recorder() { return *Audio().Recorder(); }
    Engine::AudioMixer& Mixer() { return Audio().Mixer(); }
};
