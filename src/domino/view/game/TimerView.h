#pragma once

#include <string>

#include "domino/controller/interfaces/ITimerView.h"
#include "engine/core/Component.h"

namespace Engine {
class Image;
}

namespace VornTemplates::Domino::View {

class AnimatedTextView;

// The match countdown: the remaining time as text and a bar filled by the remaining share.
class TimerView : public Engine::Component, public ITimerView {
public:
    // Scene references.
    Engine::Image* fillTimer = nullptr;
    AnimatedTextView* timerAnimatedText = nullptr;

    void Awake() override;

    float FillAmount() const override;
    void SetTimerText(const std::string& text) override;
    void SetTimerFill(float value) override;
};

}  // namespace VornTemplates::Domino::View
