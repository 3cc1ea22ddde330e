#pragma once

#include <string>

#include "domino/view/general/AnimatedButtonData.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"

namespace Engine {
class Text;
}

namespace VornTemplates::Domino::View {

// A button that swells under the pointer and answers a click a moment later, so the press
// animation is seen before the screen changes. Its click listeners run only after that delay, and
// a second click inside the delay restarts it: a quick double tap acts once.
class AnimatedButtonView : public Engine::Button {
public:
    // Scene references and tuning.
    Engine::Text* _text = nullptr;
    float _delayAction = 0.1f;
    AnimatedButtonData _dataOnPointerEnter;
    AnimatedButtonData _dataOnPointerClick;
    AnimatedButtonData _dataOnPointerExit;

    void OnPointerEnter(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;
    // A button hidden under the pointer hears no exit: it comes back at its resting size.
    void OnDisable() override;
    void OnPointerClick(const Engine::PointerEventData& eventData) override;

    void SetText(const std::string& text);
    void ManualAppQuit();

private:
    void KillTweens();
    Engine::TweenHandle Animate(const AnimatedButtonData& data);
    Engine::Routine DelayedPress(float delay);

    Engine::RoutineHandle _pressRoutine;
    Engine::TweenHandle _tweenEnter;
    Engine::TweenHandle _tweenClick;
    Engine::TweenHandle _tweenExit;
};

}  // namespace VornTemplates::Domino::View
