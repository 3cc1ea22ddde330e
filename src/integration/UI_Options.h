#pragma once

#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "integration/UI_Menu.h"

namespace Engine {
class RectTransform;
}

// The options menu: the haptics and sound switches, saved at once. Each switch is a knob that sits
// at +48 (on, activatedColor) or -48 (off, deactivatedColor) in its track and slides there in six
// fixed steps when flipped.
class UI_Options : public UI_Menu {
public:
    static constexpr float kKnobOffset = 48.0f;
    static constexpr int kSwitchSteps = 6;
    static constexpr const char* kHapticsKey = "haptics";
    static constexpr const char* kSoundKey = "audio";

    Engine::RectTransform* hapticsRound = nullptr;
    Engine::RectTransform* soundRound = nullptr;
    Engine::Color activatedColor = Engine::Color::FromBytes(110, 200, 120);
    Engine::Color deactivatedColor = Engine::Color::FromBytes(150, 150, 150);

    void OpenMenu() override;

    void OnClickHaptic();
    void OnClickSound();
    // Bound to the close control; closing itself is the scene's wiring (CloseMenu).
    void OnClickClose() {}

private:
    void Refresh(Engine::RectTransform* knob, bool on);
    void Flip(const char* key, Engine::RectTransform* knob, Engine::RoutineHandle& running);
    Engine::Routine SwitchRoutine(Engine::RectTransform* targetRect, bool _posLeft);

    Engine::RoutineHandle _hapticsSlide;
    Engine::RoutineHandle _soundSlide;
};
