#pragma once

#include "domino/controller/AudioID.h"

namespace VornTemplates::Domino::Controller {

// Plays the game's short sound effects.
class ISoundController {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ISoundController";

    virtual ~ISoundController() = default;

    virtual void PlayFX(AudioID id) = 0;
};

}  // namespace VornTemplates::Domino::Controller
