/*
 * Turns effect ids into one-shot sounds on an audio source. GameBank pairs ids with clips looked
 * up by name in the current audio system's library, and the constructor takes that bank by
 * default, so the audio system has to stand before a controller is built that way. Awake registers
 * the controller and settles on a source. PlayFX then searches the bank and plays on that source
 * without checking it, so it relies on Awake having run unless a source was passed in.
 */
#include "domino/controller/SoundController.h"

#include <string>
#include <string_view>
#include <utility>

#include "domino/controller/sound/ClipSynthesizer.h"
#include "domino/model/ServiceLocator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::Controller {

namespace {

// An effect left out here gets no bank entry, so PlayFX logs it instead of sounding it.
constexpr std::pair<AudioID, std::string_view> kGameClips[] = {
    {AudioID::FX5, ClipSynthesizer::kScoreFive},
    {AudioID::FX10, ClipSynthesizer::kScoreTen},
    {AudioID::DOMINO, ClipSynthesizer::kDomino},
    {AudioID::REFILL, ClipSynthesizer::kRefill},
    {AudioID::TAKE, ClipSynthesizer::kTakeTile},
    {AudioID::TILEMATCH, ClipSynthesizer::kTileMatch},
    {AudioID::PUTONBOARD, ClipSynthesizer::kTileOnBoard},
    {AudioID::UIBUTTON, ClipSynthesizer::kUIButton},
    {AudioID::SCORE_REACH_TARGET, ClipSynthesizer::kScoreReachTarget},
    {AudioID::COUNTDOWN_TICK, ClipSynthesizer::kCountdownTick},
};

// The enumerator's own name; a number outside the list reads as that number.
std::string NameOf(AudioID id) {
    switch (id) {
        case AudioID::FX5:
            return "FX5";
        case AudioID::FX10:
            return "FX10";
        case AudioID::DOMINO:
            return "DOMINO";
        case AudioID::REFILL:
            return "REFILL";
        case AudioID::TAKE:
            return "TAKE";
        case AudioID::TILEMATCH:
            return "TILEMATCH";
        case AudioID::PUTONBOARD:
            return "PUTONBOARD";
        case AudioID::UIBUTTON:
            return "UIBUTTON";
        case AudioID::SCORE_REACH_TARGET:
            return "SCORE_REACH_TARGET";
        case AudioID::COUNTDOWN_TICK:
            return "COUNTDOWN_TICK";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

void SoundController::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<ISoundController>(this);
    if (_fxSource == nullptr) {
        _fxSource = GetNode()->GetComponent<Engine::AudioSource>();
    }
    // Only a source added here is routed to the effects channel; one passed in or found on the
    // node keeps its own routing.
    if (_fxSource == nullptr) {
        _fxSource = GetNode()->AddComponent<Engine::AudioSource>();
        _fxSource->OutputAudioMixerGroup(Engine::AudioMixer::kFxGroup);
    }
}

void SoundController::PlayFX(AudioID id) {
    std::shared_ptr<const Engine::AudioClip> clip = GetClip(id);
    // Null for an id without an entry and also for an entry with an empty clip; both are logged
    // and skipped.
    if (clip == nullptr) {
        Engine::Log::Error("Not found clip with ID " + NameOf(id));
        return;
    }
    _fxSource->PlayOneShot(clip);
}

std::shared_ptr<const Engine::AudioClip> SoundController::GetClip(AudioID id) const {
    for (const SoundBankModel& entry : _bank) {
        // The first match decides even when its clip is empty; a later duplicate is not tried.
        if (entry.Id == id) {
            return entry.AudioClip;
        }
    }
    return nullptr;
}

std::vector<SoundBankModel> SoundController::GameBank() {
    const Engine::AudioClipLibrary& clips = Engine::AudioSystem::Current().Clips();
    std::vector<SoundBankModel> bank;
    for (const auto& [id, name] : kGameClips) {
        bank.push_back({id, clips.Find(name)});
    }
    return bank;
}

}  // namespace VornTemplates::Domino::Controller
