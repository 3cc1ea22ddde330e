#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/IVibrator.h"

// A vibrator that buzzes nothing and writes down what it was asked: "50", "0,50,0,50 repeat -1",
// "default". It reports a device unless told there is none.
class RecordingVibrator final : public Engine::IVibrator {
public:
    explicit RecordingVibrator(std::vector<std::string>& calls, bool present = true)
        : _calls(calls), _present(present) {}

    bool HasVibrator() override { return _present; }
    void Vibrate(std::int64_t milliseconds) override { _calls.push_back(std::to_string(milliseconds)); }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        std::string text;
        for (std::int64_t step : pattern) {
            text += (text.empty() ? "" : ",") + std::to_string(step);
        }
        _calls.push_back(text + " repeat " + std::to_string(repeat));
    }
    void VibrateDefault() override { _calls.push_back("default"); }

private:
    std::vector<std::string>& _calls;
    bool _present;
};
