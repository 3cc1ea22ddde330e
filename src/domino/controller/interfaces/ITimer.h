#pragma once

#include <string>

namespace VornTemplates::Domino::Controller {

// The countdown of a game.
class ITimer {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::Controller::ITimer";

    virtual ~ITimer() = default;

    virtual bool IsTimerPaused() const = 0;
    virtual void StartTimer(float timeMatchSeconds) = 0;
    virtual void StopTimer() = 0;
    virtual void Pause(bool value) = 0;
    // Adds seconds to the countdown.
    virtual void SumTime(float segs) = 0;
    // The remaining minutes and seconds, separated by a colon.
    virtual std::string GetStringTime() = 0;
};

}  // namespace VornTemplates::Domino::Controller
