/*
 * Plays nothing and lists the requested effects, repeats included. Journal entries carry the enum
 * number of the effect, so reordering AudioID changes the text tests compare with.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ISoundController.h"
#include "support/doubles/CallJournal.h"

// Keeps the effects asked for, in order.
class RecordingSoundController : public VornTemplates::Domino::Controller::ISoundController {
public:
    using AudioID = VornTemplates::Domino::Controller::AudioID;

    void PlayFX(AudioID id) override {
        played.push_back(id);
        Note(journal, "SoundController.PlayFX(" + std::to_string(static_cast<int>(id)) + ")");
    }

    std::vector<AudioID> played;
    CallJournal* journal = nullptr;
};
