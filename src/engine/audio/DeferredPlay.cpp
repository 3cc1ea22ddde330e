#include "engine/audio/DeferredPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"

namespace Engine {

void DeferredPlay::Update() {
    // The first update comes before the scene's first picture is shown.
    if (_started || ++_updates < 2) {
        return;
    }
    const AudioClipLibrary& clips = AudioSystem::Current().Clips();
    if (!clips.Ready(_clipName)) {
        return;
    }
    _started = true;
    Enabled(false);
    auto* source = GetNode()->GetComponent<AudioSource>();
    if (auto clip = clips.Find(_clipName); clip != nullptr && source != nullptr) {
        source->Clip(std::move(clip));
        source->Play();
    }
}

}  // namespace Engine
