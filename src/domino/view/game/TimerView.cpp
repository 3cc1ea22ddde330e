/*
 * Drives the countdown's text and fill bar, both optional scene references: without them the
 * setters do nothing and the fill reads as 0. The running-out state puts a colour and an endless
 * scale beat on that same text.
 */
#include "domino/view/game/TimerView.h"

#include "domino/controller/TweenExtensions.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/AnimatedTextView.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

void TimerView::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<ITimerView>(this);
}

float TimerView::FillAmount() const {
    return fillTimer != nullptr ? fillTimer->FillAmount() : 0.0f;
}

void TimerView::SetTimerText(const std::string& text) {
    if (timerAnimatedText != nullptr) {
        timerAnimatedText->SetText(text);
    }
}

void TimerView::SetTimerFill(float value) {
    if (fillTimer != nullptr) {
        fillTimer->FillAmount(value);
    }
}

}  // namespace VornTemplates::Domino::View

namespace VornTemplates::Domino::View {

void TimerView::ShowTimeRunningOut(bool value) {
    Engine::Text* text = timerAnimatedText != nullptr ? timerAnimatedText->TextUI() : nullptr;
    // Without a text the flag stays as it was, so a later call with the same value can still take
    // effect.
    if (value == _runningOut || text == nullptr) {
        return;
    }
    _runningOut = value;
    Engine::Node* node = text->GetNode();
    _pulse.Cancel();
    if (value) {
        // Saved only on the change into the warning, so a repeated call can't store red as the
        // normal colour.
        _normalColor = text->GetColor();
        text->SetColor(kRunningOutColor.WithAlpha(_normalColor.a));
        // Real time: a paused game still shows that little time is left.
        _pulse = Controller::TweenExtensions::DOScale(node, {kPulseScale, kPulseScale, 1.0f}, kPulseSeconds,
                                                      Engine::Ease::SineInOut)
                     .SetPingPong(true)
                     .SetEndless()
                     .SetUnscaledTime(true);
        return;
    }
    // Keeps the alpha the text has now, not the saved one, so a fade made during the warning
    // survives.
    text->SetColor(_normalColor.WithAlpha(text->GetColor().a));
    node->LocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace VornTemplates::Domino::View
