/*
 * Counts each request for a move and notes it in the journal if one is set, playing nothing.
 */
#pragma once

#include "domino/controller/interfaces/IAIController.h"
#include "support/doubles/CallJournal.h"

class RecordingAIController : public VornTemplates::Domino::Controller::IAIController {
public:
    void StartMoveLogic() override {
        ++movesStarted;
        Note(journal, "AI.StartMoveLogic");
    }

    int movesStarted = 0;
    CallJournal* journal = nullptr;
};
