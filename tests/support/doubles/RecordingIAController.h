/*
 * Counts move requests and journals them under the "IA." prefix, which keeps them distinct from
 * "AI." entries in a shared journal.
 */
#pragma once

#include "domino/controller/interfaces/IIAController.h"
#include "support/doubles/CallJournal.h"

class RecordingIAController : public VornTemplates::Domino::Controller::IIAController {
public:
    void StartMoveLogic() override {
        ++movesStarted;
        Note(journal, "IA.StartMoveLogic");
    }

    int movesStarted = 0;
    CallJournal* journal = nullptr;
};
