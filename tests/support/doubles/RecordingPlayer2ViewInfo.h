/*
 * Stores each text in order, repeats included, and also writes it into the journal entry, so a
 * test can check wording and timing together.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/IPlayer2ViewInfo.h"
#include "support/doubles/CallJournal.h"

// Keeps every line shown about the computer.
class RecordingPlayer2ViewInfo : public VornTemplates::Domino::View::IPlayer2ViewInfo {
public:
    void Set(const std::string& value) override {
        shown.push_back(value);
        Note(journal, "Player2Info.Set(" + value + ")");
    }

    std::vector<std::string> shown;
    CallJournal* journal = nullptr;
};
