#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// One named menu sound of ManagerAudio.
struct SoundData {
    std::string soundID;
    std::shared_ptr<const Engine::AudioClip> soundClip;
};
