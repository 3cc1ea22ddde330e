#include "scenes/ControllersSection.h"

#include <string>

#include "domino/controller/AIController.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/GameContent.h"
#include "domino/controller/SoundController.h"
#include "domino/controller/TimerController.h"
#include "domino/controller/sound/ClipSynthesizer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/DeferredPlay.h"
#include "engine/core/Node.h"
#include "integration/ManagerReview.h"
#include "integration/ManagerStatistics.h"
#include "scenes/GameSceneParts.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;

Controller::DominoController* BuildControllers(GameSceneParts& parts,
                                               const Controller::GameContent& content) {
    parts.services = Engine::Node::Create("GameServices");
    auto* match = parts.services->AddComponent<Controller::DominoController>(content.Settings);
    // A finished match goes into the player's record (only in a run the player really plays). A won
    // one is the moment to ask for a review, with no match running under the question.
    match->onMatchEnd.Add([](const Controller::MatchSummary& summary) {
        ManagerStatistics::RecordMatch(summary);
        if (summary.winner == VornTemplates::Domino::Model::Owner::Player1 && !summary.timedOut) {
            ManagerReview::TryCallReview();
        }
    });
    match->tilesCollections.AllDominoWorldTiles(parts.tiles);
    auto* computer = parts.services->AddComponent<Controller::AIController>();
    computer->expertThinkSeconds = static_cast<float>(content.Settings.ExpertThinkMs) / 1000.0f;
    computer->expertPlayouts = content.Settings.ExpertPlayouts;
    parts.services->AddComponent<Controller::TimerController>(content.Settings);

    Engine::Node* sounds = Engine::Node::Create("SoundController", parts.services);
    sounds->AddComponent<Engine::AudioSource>()->OutputAudioMixerGroup("FX");
    sounds->AddComponent<Controller::SoundController>();

    // A quiet loop under the whole game, on the music group that the settings control. It starts once
    // it is made, after the menu is shown: the menu does not wait for it.
    Engine::Node* music = Engine::Node::Create("Music", parts.services);
    auto* loop = music->AddComponent<Engine::AudioSource>();
    loop->OutputAudioMixerGroup("Music");
    loop->Loop(true);
    music->AddComponent<Engine::DeferredPlay>(std::string(Controller::ClipSynthesizer::kMusicLoop));
    return match;
}

}  // namespace Scenes
