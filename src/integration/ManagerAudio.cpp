/*
 * Looks up a sound by its id in the manager's list and plays it on a single shared source.
 * PlaySound passes through the saved switch, the manager and the clip in turn, and gives up
 * silently at the first one missing. The manager must already be in the scene, but the source is
 * made on demand.
 */
#include "integration/ManagerAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "integration/ManagerSave.h"
#include "integration/SceneObjectCache.h"

namespace {
SceneObjectCache<ManagerAudio>& ManagerCache() {
    static SceneObjectCache<ManagerAudio> cache(ManagerAudio::kObjectName);
    return cache;
}
SceneObjectCache<Engine::AudioSource>& SourceCache() {
    static SceneObjectCache<Engine::AudioSource> cache(ManagerAudio::kSourceObjectName);
    return cache;
}
}  // namespace

ManagerAudio* ManagerAudio::Current() {
    return ManagerCache().Get();
}

Engine::AudioSource* ManagerAudio::MainSource() {
    if (Engine::AudioSource* source = SourceCache().Get()) {
        return source;
    }
    Engine::Node* node = Engine::Node::Create(kSourceObjectName);
    // The voice belongs to the manager, which outlives scene changes; so does the voice.
    node->DontDestroyOnLoad();
    auto* source = node->AddComponent<Engine::AudioSource>();
    source->OutputAudioMixerGroup("FX");
    // Repeats the lookup now that the object exists, after the one above found nothing.
    SourceCache().Get();
    return source;
}

// Scans in list order, so the first of two entries with the same id wins; an unknown id gives
// null.
std::shared_ptr<const Engine::AudioClip> ManagerAudio::GetSound(std::string_view soundID) const {
    for (const SoundData& entry : soundData) {
        if (entry.soundID == soundID) {
            return entry.soundClip;
        }
    }
    return nullptr;
}

void ManagerAudio::PlaySound(std::string_view soundID) {
    // A switch that was never saved reads as off.
    if (!ManagerSave::GetBool(kSwitchKey, false)) {
        return;
    }
    ManagerAudio* manager = Current();
    if (manager == nullptr) {
        return;
    }
    std::shared_ptr<const Engine::AudioClip> clip = manager->GetSound(soundID);
    if (clip == nullptr) {
        return;
    }
    Engine::AudioSource* source = MainSource();
    source->Stop();
    source->Clip(std::move(clip));
    source->Play();
}
