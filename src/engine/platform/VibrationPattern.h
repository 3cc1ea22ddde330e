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

}  // namespace Engine
