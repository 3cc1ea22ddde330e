#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/platform/IVibrator.h"
#include "engine/platform/VibrationPattern.h"

struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name for the type

namespace Engine {

// The desktop's vibrator: the rumble motors of the first connected game controller that has them.
// Without one nothing happens. Patterns play out over the following frames (Update), one rumble per
// pulse; a repeating pattern plays once, since nothing here could stop it again.
class GamepadVibrator final : public IVibrator {
public:
    // The strength of both motors, 0 to 65535.
    static constexpr std::uint16_t kStrength = 0xC000;
    static constexpr std::int64_t kDefaultMs = 400;

    GamepadVibrator();
    ~GamepadVibrator() override;
    GamepadVibrator(const GamepadVibrator&) = delete;
    GamepadVibrator& operator=(const GamepadVibrator&) = delete;

    bool HasVibrator() override;
    void Vibrate(std::int64_t milliseconds) override;
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override;
    void VibrateDefault() override { Vibrate(kDefaultMs); }
    void Update() override;

private:
    // The open controller that can rumble, opened (again) when needed; null without one.
    _SDL_GameController* Controller();
    void Rumble(std::int64_t milliseconds);

    bool _subsystemTried = false;
    bool _subsystem = false;
    _SDL_GameController* _controller = nullptr;
    std::vector<VibrationPulse> _pending;
    std::chrono::steady_clock::time_point _patternStart;
};

}  // namespace Engine
