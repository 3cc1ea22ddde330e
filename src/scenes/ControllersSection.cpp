#include "scenes/ControllersSection.h"

#include "domino/controller/AIController.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/GameContent.h"
#include "domino/controller/SoundController.h"
#include "domino/controller/TimerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "scenes/GameSceneParts.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;

Controller::DominoController* BuildControllers(GameSceneParts& parts, const Controller::GameContent& content) {
    parts.services = Engine::Node::Create("GameServices");
    auto* match = parts.services->AddComponent<Controller::DominoController>(content.Settings);
    match->tilesCollections.AllDominoWorldTiles(parts.tiles);
    parts.services->AddComponent<Controller::AIController>();
    parts.services->AddComponent<Controller::TimerController>(content.Settings);

    Engine::Node* sounds = Engine::Node::Create("SoundController", parts.services);
    sounds->AddComponent<Engine::AudioSource>()->OutputAudioMixerGroup("FX");
    sounds->AddComponent<Controller::SoundController>();
    return match;
}

}  // namespace Scenes
