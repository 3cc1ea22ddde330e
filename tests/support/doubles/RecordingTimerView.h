/*
 * Keeps the whole history of timer texts but only the latest fill and running-out flag.
 */
#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/ITimerView.h"

class RecordingTimerView : public VornTemplates::Domino::View::ITimerView {
public:
    float FillAmount() const override { return fill; }
    void SetTimerText(const std::string& text) override { texts.push_back(text); }
    void SetTimerFill(float value) override { fill = value; }
    void ShowTimeRunningOut(bool value) override { runningOut = value; }

    /* The last text set, or an empty string before the first, since back() needs an element. */
    std::string Text() const { return texts.empty() ? std::string() : texts.back(); }

    float fill = 1.0f;
    bool runningOut = false;
    std::vector<std::string> texts;
};
