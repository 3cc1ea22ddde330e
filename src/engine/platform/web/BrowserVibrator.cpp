/*
 * Passes vibration requests to the page's JavaScript. Both Vibrate overloads narrow their 64-bit
 * durations to int and hand PageVibrate a plain array, which it copies before calling the browser.
 */
#include "engine/platform/web/BrowserVibrator.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/platform/VibrationPattern.h"

namespace Engine {
namespace {

// NOLINTBEGIN(cppcoreguidelines-pro-type-vararg, cppcoreguidelines-pro-bounds-pointer-arithmetic):
// emscripten's bridge to the page, in JavaScript
// clang-format off
EM_JS(int, PageCanVibrate, (), { return typeof navigator != "undefined" && "vibrate" in navigator ? 1 : 0; });

// The pointer arrives as a byte address; shifting it right by 2 gives the index into HEAP32, whose
// elements are 4 bytes wide.
EM_JS(void, PageVibrate, (const int* durations, int count), {
    if (typeof navigator == "undefined" || !("vibrate" in navigator)) {
        return;
    }
    var pattern = [];
    for (var i = 0; i < count; ++i) {
        pattern.push(HEAP32[(durations >> 2) + i]);
    }
    navigator.vibrate(pattern);
});
// clang-format on
// NOLINTEND(cppcoreguidelines-pro-type-vararg, cppcoreguidelines-pro-bounds-pointer-arithmetic)

int Clamped(std::int64_t milliseconds) {
    // Clamping before the cast keeps an overlong duration at the largest int instead of wrapping
    // to a negative one.
    return static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

bool BrowserVibrator::HasVibrator() {
    return PageCanVibrate() != 0;
}

void BrowserVibrator::Vibrate(std::int64_t milliseconds) {
    const int duration = Clamped(milliseconds);
    PageVibrate(&duration, 1);
}

void BrowserVibrator::Vibrate(const std::vector<std::int64_t>& pattern, int /*repeat*/) {
    std::vector<int> durations;
    for (const std::int64_t duration : BrowserVibrationPattern(pattern)) {
        durations.push_back(Clamped(duration));
    }
    // An empty pattern arrives as an empty list, which stops a vibration already running.
    PageVibrate(durations.data(), static_cast<int>(durations.size()));
}

}  // namespace Engine
