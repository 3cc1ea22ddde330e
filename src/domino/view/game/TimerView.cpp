/*
 * Registers itself as the ITimerView service and passes the countdown's text and fill on to two
 * scene widgets, either of which may be absent.
 */
#include "domino/view/game/TimerView.h"

#include "domino/model/ServiceLocator.h"
#include "domino/view/general/AnimatedTextView.h"
#include "engine/ui/Image.h"

namespace VornTemplates::Domino::View {

void TimerView::Awake() {
    Model::ServiceLocator::Instance().Set<ITimerView>(this);
}

float TimerView::FillAmount() const {
    // Read from the image itself, so no second copy can drift; without an image it reports 0.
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
