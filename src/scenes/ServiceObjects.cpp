#include "scenes/ServiceObjects.h"

#include "domino/controller/sound/ClipSynthesizer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "integration/ManagerAudio.h"
#include "integration/Settings.h"

namespace Scenes {

Engine::Node* ServiceObjects::CreateSettings(const AppSettings& values) {
    if (Settings* existing = Settings::Instance()) {
        existing->values = values;
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(Settings::kObjectName);
    node->DontDestroyOnLoad();
    node->AddComponent<Settings>(values);
    return node;
}

Engine::Node* ServiceObjects::CreateAudio() {
    if (ManagerAudio* existing = ManagerAudio::Current()) {
        return existing->GetNode();
    }
    Engine::Node* node = Engine::Node::Create(ManagerAudio::kObjectName);
    node->DontDestroyOnLoad();
    auto* audio = node->AddComponent<ManagerAudio>();
    const Engine::AudioClipLibrary& clips = Engine::AudioSystem::Current().Clips();
    audio->soundData = {
        {"button", clips.Find(VornTemplates::Domino::Controller::ClipSynthesizer::kUIButton)},
        {"popup", clips.Find(VornTemplates::Domino::Controller::ClipSynthesizer::kPopupOpen)}};
    return node;
}

}  // namespace Scenes
