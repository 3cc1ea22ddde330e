/*
 * Stands in for the boneyard panel: it stores two permission flags and counts openings and
 * closings, which also go to the journal if one is set.
 */
#pragma once

#include <string>

#include "domino/controller/interfaces/IBoneyardView.h"
#include "support/doubles/CallJournal.h"

class RecordingBoneyardView : public VornTemplates::Domino::View::IBoneyardView {
public:
    void SetAllowTakeTiles(bool value) override {
        allowTakeTiles = value;
        Note(journal, std::string("BoneyardView.SetAllowTakeTiles(") + (value ? "true" : "false") + ")");
    }
    bool CanTakeTiles() const override { return canTakeTiles; }
    /* Separate from allowTakeTiles: SetAllowTakeTiles does not alter what CanTakeTiles answers.
       This setter leaves no journal entry. */
    void CanTakeTiles(bool value) override { canTakeTiles = value; }
    void Open() override {
        ++opened;
        Note(journal, "BoneyardView.Open");
    }
    void Close() override {
        ++closed;
        Note(journal, "BoneyardView.Close");
    }

    bool allowTakeTiles = false;
    bool canTakeTiles = false;
    int opened = 0;
    int closed = 0;
    CallJournal* journal = nullptr;
};
