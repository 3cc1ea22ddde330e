/*
 * Lists the owners whose turn was shown, in order and with repeats, so a test can follow how turns
 * passed. Journal entries give the owner as its enum number.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ITurnControllerView.h"
#include "support/doubles/CallJournal.h"

class RecordingTurnControllerView : public VornTemplates::Domino::View::ITurnControllerView {
public:
    void SetTurn(VornTemplates::Domino::Model::Owner turnOwner) override {
        shown.push_back(turnOwner);
        Note(journal, "TurnView.SetTurn(" + std::to_string(static_cast<int>(turnOwner)) + ")");
    }

    std::vector<VornTemplates::Domino::Model::Owner> shown;
    CallJournal* journal = nullptr;
};
