/*
 * Reads patterns whose even entries are pauses and odd ones buzzes, either as timed pulses or as a
 * browser's buzz-first list.
 */
#include "engine/platform/VibrationPattern.h"

#include <algorithm>

namespace Engine {

std::vector<VibrationPulse> PulsesOf(const std::vector<std::int64_t>& pattern) {
    std::vector<VibrationPulse> pulses;
    std::int64_t at = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::int64_t duration = std::max<std::int64_t>(pattern[i], 0);
        const bool on = i % 2 == 1;
        if (on && duration > 0) {
            pulses.push_back({at, duration});
        }
        // Pauses and skipped pulses move the clock too: {100, 50, 30, 20} gives pulses at 100 and
        // 180.
        at += duration;
    }
    return pulses;
}

std::vector<std::int64_t> BrowserVibrationPattern(const std::vector<std::int64_t>& pattern) {
    std::vector<std::int64_t> browser;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::int64_t duration = std::max<std::int64_t>(pattern[i], 0);
        if (i > 0) {
            browser.push_back(duration);
        } else if (duration > 0) {
            // So {100, 50} becomes {0, 100, 50}, while {0, 50} becomes just {50}.
            browser.push_back(0);
            browser.push_back(duration);
        }
    }
    return browser;
}

}  // namespace Engine
