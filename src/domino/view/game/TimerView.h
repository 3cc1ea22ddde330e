#pragma once

#include <string>

#include "domino/controller/interfaces/ITimerView.h"
#include "domino/model/Registration.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
}

namespace VornTemplates::Domino::View {

class AnimatedTextView;

// The match countdown: the remaining time as text and a bar filled by the remaining share. Near the
// end the text turns red and beats, so a player notices before the time is gone.
class TimerView : public Engine::Component, public ITimerView {
public:
    // Scene references.
    Engine::Image* fillTimer = nullptr;
    AnimatedTextView* timerAnimatedText = nullptr;

    void Awake() override;

    float FillAmount() const override;
    void SetTimerText(const std::string& text) override;
    void SetTimerFill(float value) override;
    void ShowTimeRunningOut(bool value) override;
    bool IsShowingTimeRunningOut() const { return _runningOut; }

    static constexpr Engine::Color kRunningOutColor = Engine::Color::FromBytes(235, 64, 52);
    // One beat: the text grows to this scale and back, once a second.
    static constexpr float kPulseScale = 1.25f;
    static constexpr float kPulseSeconds = 0.5f;

private:
    bool _runningOut = false;
    Engine::Color _normalColor;
    Engine::TweenHandle _pulse;
    // Under its interface in the service registry while this lives.
    Model::Registration _registration;
};

}  // namespace VornTemplates::Domino::View
