#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// One stretch of buzzing in a pattern, in milliseconds from the pattern's start.
struct VibrationPulse {
    std::int64_t startMs = 0;
    std::int64_t durationMs = 0;
    bool operator==(const VibrationPulse&) const = default;
};

// Turns a vibrator pattern (off, on, off, on ... durations) into its pulses, played once. Empty and
// negative durations are treated as 0; zero-length pulses are left out.
std::vector<VibrationPulse> PulsesOf(const std::vector<std::int64_t>& pattern);

// The same pattern as a browser's `navigator.vibrate` takes it, which starts with a buzz: on, off,
// on ... durations. A leading pause becomes a buzz of 0 before it; negative durations are 0.
std::vector<std::int64_t> BrowserVibrationPattern(const std::vector<std::int64_t>& pattern);

}  // namespace Engine
