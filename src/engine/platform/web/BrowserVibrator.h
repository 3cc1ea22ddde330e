#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/IVibrator.h"

namespace Engine {

// The browser's vibration (`navigator.vibrate`), where the browser has it; elsewhere (desktop
// browsers, most of them) nothing happens. A pattern plays once: the browser has no repeat.
class BrowserVibrator final : public IVibrator {
public:
    static constexpr std::int64_t kDefaultMs = 400;

    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateDefault() override { Vibrate(kDefaultMs); }
    bool UpdateIsIdle() const override { return true; }
};

}  // namespace Engine
