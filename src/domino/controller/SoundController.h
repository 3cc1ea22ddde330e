#pragma once

#include <memory>
#include <vector>

#include "domino/controller/SoundBankModel.h"
#include "domino/controller/interfaces/ISoundController.h"
#include "domino/model/Registration.h"
#include "engine/core/Component.h"

namespace Engine {
class AudioSource;
}

namespace VornTemplates::Domino::Controller {

// Plays the game's short effects once each, overlapping whatever already sounds. It sets no volume
// of its own: the effects follow the mixer channel their source is routed to, which the settings
// panel turns up and down.
class SoundController final : public Engine::Component, public ISoundController {
public:
    // The bank defaults to the game's synthesised effects. Without a source of its own the controller
    // plays through the node's audio source, or adds one on the effects channel.
    explicit SoundController(std::vector<SoundBankModel> bank = GameBank(),
                             Engine::AudioSource* fxSource = nullptr)
        : _fxSource(fxSource), _bank(std::move(bank)) {}

    void Awake() override;

    void PlayFX(AudioID id) override;
    // The clip of the first entry for `id`, or nullptr.
    std::shared_ptr<const Engine::AudioClip> GetClip(AudioID id) const;

    // Every effect with its clip from the running game's clip library.
    static std::vector<SoundBankModel> GameBank();

private:
    Engine::AudioSource* _fxSource;
    std::vector<SoundBankModel> _bank;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::Controller
