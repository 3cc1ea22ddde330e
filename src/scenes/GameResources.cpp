/*
 * Fills the sprite side first, then the clip library of whichever audio system is current at the
 * time of the call.
 */
#include "scenes/GameResources.h"

#include "domino/controller/sound/ClipSynthesizer.h"
#include "domino/view/art/GameArt.h"
#include "engine/audio/AudioSystem.h"

namespace Scenes {

void GameResources::Register(int screenHeightPixels) {
    VornTemplates::Domino::View::GameArt::Register(screenHeightPixels);
    VornTemplates::Domino::Controller::ClipSynthesizer::RegisterInto(Engine::AudioSystem::Current().Clips());
}

}  // namespace Scenes
