#pragma once

#include <memory>

#include "domino/controller/AudioID.h"
#include "engine/audio/AudioClip.h"

namespace VornTemplates::Domino::Controller {

// One entry of the sound bank: which clip sounds for an effect. An empty clip counts as missing.
struct SoundBankModel {
    AudioID Id = AudioID::FX5;
    std::shared_ptr<const Engine::AudioClip> AudioClip;
};

}  // namespace VornTemplates::Domino::Controller
