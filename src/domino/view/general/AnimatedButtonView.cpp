/*
 * Answers pointer events with scale tweens on the button's node and holds back the click listeners
 * in a routine. Enter, exit and click each cancel all three tween handles first, so two of these
 * tweens never pull on the scale together. The press routine is separate: a pointer that leaves
 * during the delay does not stop it.
 */
#include "domino/view/general/AnimatedButtonView.h"

#include "domino/controller/TweenExtensions.h"
#include "domino/view/general/InterfaceSounds.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"

namespace VornTemplates::Domino::View {

using Controller::TweenExtensions;

void AnimatedButtonView::OnPointerEnter(const Engine::PointerEventData& /*eventData*/) {
    KillTweens();
    _tweenEnter = Animate(_dataOnPointerEnter);
    // The swell plays on a button that is not interactable too; only the highlight depends on it.
    if (IsActiveAndEnabled() && Interactable()) {
        ShowState(Engine::SelectionState::Highlighted);
    }
}

void AnimatedButtonView::OnPointerExit(const Engine::PointerEventData& /*eventData*/) {
    KillTweens();
    _tweenExit = Animate(_dataOnPointerExit);
    ShowState(Engine::SelectionState::Normal);
}

void AnimatedButtonView::OnDisable() {
    KillTweens();
    // The exit target doubles as the resting size, set at once instead of by a tween.
    GetNode()->LocalScale(_dataOnPointerExit.target);
    ShowState(Engine::SelectionState::Normal);
}

// The plain button's own click is bypassed on purpose: the listeners run from the delayed press,
// whether or not the button is interactable at that moment.
void AnimatedButtonView::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
    InterfaceSounds::Play(InterfaceSounds::Kind::Button);
    KillTweens();
    _tweenClick = Animate(_dataOnPointerClick);
    // Dropping the pending press makes two clicks act once: with the default 0.1 s delay, clicks
    // at 0 and 0.06 s run the listeners at about 0.16 s.
    _pressRoutine.Stop();
    _pressRoutine = StartRoutine(DelayedPress(_delayAction));
}

void AnimatedButtonView::SetText(const std::string& text) {
    if (_text != nullptr) {
        _text->SetText(text);
    }
}

void AnimatedButtonView::ManualAppQuit() {
    Engine::Runtime::Current().RequestQuit();
}

void AnimatedButtonView::KillTweens() {
    _tweenEnter.Cancel();
    _tweenClick.Cancel();
    _tweenExit.Cancel();
}

Engine::TweenHandle AnimatedButtonView::Animate(const AnimatedButtonData& data) {
    return TweenExtensions::DOScale(GetNode(), data.target, data.duration, data.EaseType, 0.0f, {},
                                    data.loopTimes, data.pingPong);
}

Engine::Routine AnimatedButtonView::DelayedPress(float delay) {
    co_await Engine::WaitForSeconds{delay};
    OnClick().Invoke();
}

}  // namespace VornTemplates::Domino::View
