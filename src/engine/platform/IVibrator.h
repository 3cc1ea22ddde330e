#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Whatever can give the player a short buzz: a phone's vibrator, a gamepad's rumble motors, or
// nothing at all.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() = 0;
    // One pulse of `milliseconds`.
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    // Alternating off and on durations in milliseconds, starting with an off one; `repeat` is the
    // index to loop back to, or -1 to play the pattern once.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    // The platform's ordinary notification buzz.
    virtual void VibrateDefault() = 0;
    // Called once a frame, for patterns that play out over time.
    virtual void Update() {}
    // True when Update would do nothing this frame (a frame may then be left out).
    virtual bool UpdateIsIdle() const { return false; }
};

}  // namespace Engine
