/*
 * Stands in for the match clock without counting down: time never passes, and starts, stops and
 * added seconds are just recorded, with the journal giving their order if one is set.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ITimer.h"
#include "support/doubles/CallJournal.h"

// A countdown that keeps every change of time it is asked for.
class RecordingTimer : public VornTemplates::Domino::Controller::ITimer {
public:
    bool IsTimerPaused() const override { return paused; }
    void StartTimer(float timeMatchSeconds) override {
        started.push_back(timeMatchSeconds);
        Note(journal, "Timer.StartTimer");
    }
    void StopTimer() override {
        ++stopped;
        Note(journal, "Timer.StopTimer");
    }
    // Leaves no journal entry; starting or stopping the timer does not change this flag.
    void Pause(bool value) override { paused = value; }
    void SumTime(float segs) override {
        sums.push_back(segs);
        // The cast drops the fraction, so 2.9 is noted as 2; sums keeps the exact value.
        Note(journal, "Timer.SumTime(" + std::to_string(static_cast<int>(segs)) + ")");
    }
    std::string GetStringTime() override { return timeText; }

    bool paused = false;
    std::vector<float> started;
    int stopped = 0;
    std::vector<float> sums;
    // A fixed answer that the recorded times do not change.
    std::string timeText = "5:0";
    CallJournal* journal = nullptr;
};
