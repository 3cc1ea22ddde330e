#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "integration/SoundData.h"

namespace Engine {
class AudioSource;
}

// Plays named menu sounds on one voice: a new sound cuts the one playing. Silent unless the saved
// switch "audio" is on (the options menu). The match's own effects go through the sound controller,
// not here.
class ManagerAudio : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerAudio";
    static constexpr const char* kSourceObjectName = "AudioSource";
    static constexpr const char* kSwitchKey = "audio";

    // The manager on the object "ManagerAudio", found on first use; null while there is none.
    static ManagerAudio* Current();
    // The one voice, on an object "AudioSource" created on first use (and again if it was destroyed).
    static Engine::AudioSource* MainSource();

    std::shared_ptr<const Engine::AudioClip> GetSound(std::string_view soundID) const;
    static void PlaySound(std::string_view soundID);

    std::vector<SoundData> soundData;
};
