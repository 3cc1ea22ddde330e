#pragma once

#include <string>

namespace VornTemplates::Domino::View {

// The countdown display.
class ITimerView {
public:
    static constexpr const char* kInterfaceName = "VornTemplates::Domino::View::ITimerView";

    virtual ~ITimerView() = default;

    // In 0..1.
    virtual float FillAmount() const = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    virtual void SetTimerFill(float value) = 0;
    // The countdown's last stretch: the time shows in red and pulses while `value` is true.
    virtual void ShowTimeRunningOut(bool value) = 0;
};

}  // namespace VornTemplates::Domino::View
