/*
 * Counts how often the move hint is hidden and its timer started; no timer runs here. The journal,
 * if set, gives the order of the calls.
 */
#pragma once

#include "domino/controller/interfaces/IMovementAssistant.h"
#include "support/doubles/CallJournal.h"

class RecordingMovementAssistant : public VornTemplates::Domino::View::IMovementAssistant {
public:
    void Hide() override {
        ++hidden;
        Note(journal, "MovementAssistant.Hide");
    }
    void StartAssistantTimer() override {
        ++timersStarted;
        Note(journal, "MovementAssistant.StartAssistantTimer");
    }

    int hidden = 0;
    int timersStarted = 0;
    CallJournal* journal = nullptr;
};
