/*
 * Shows two saved switches as knobs and flips them on a click. Opening the menu places the knobs
 * at once from the saved flags, while a click saves the new flag first and then slides the knob,
 * with one routine handle for each switch.
 */
#include "integration/UI_Options.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "integration/ManagerSave.h"

namespace {
void Paint(Engine::RectTransform* knob, Engine::Color color) {
    if (auto* graphic = knob->GetNode()->GetComponent<Engine::Graphic>()) {
        graphic->SetColor(color);
    }
}

void PlaceX(Engine::RectTransform* knob, float x) {
    const Engine::Vector2 at = knob->AnchoredPosition();
    knob->AnchoredPosition({x, at.y});
}
}  // namespace

void UI_Options::OpenMenu() {
    UI_Menu::OpenMenu();
    Refresh(hapticsRound, ManagerSave::GetBool(kHapticsKey, false));
    Refresh(soundRound, ManagerSave::GetBool(kSoundKey, false));
}

void UI_Options::Refresh(Engine::RectTransform* knob, bool on) {
    if (knob == nullptr) {
        return;
    }
    Paint(knob, on ? activatedColor : deactivatedColor);
    PlaceX(knob, on ? kKnobOffset : -kKnobOffset);
}

void UI_Options::OnClickHaptic() {
    Flip(kHapticsKey, hapticsRound, _hapticsSlide);
}

void UI_Options::OnClickSound() {
    Flip(kSoundKey, soundRound, _soundSlide);
}

void UI_Options::Flip(const char* key, Engine::RectTransform* knob, Engine::RoutineHandle& running) {
    const bool on = !ManagerSave::GetBool(key, false);
    ManagerSave::SetBool(key, on, true);
    // The flag is saved by now, so a switch works even without a knob to move.
    if (knob == nullptr) {
        return;
    }
    // A second tap during a slide starts from where the knob is; the old slide must not fight it.
    running.Stop();
    // The routine takes the direction as "to the left", which is the off side, hence the negation.
    running = StartRoutine(SwitchRoutine(knob, !on));
}

Engine::Routine UI_Options::SwitchRoutine(Engine::RectTransform* targetRect, bool _posLeft) {
    Paint(targetRect, _posLeft ? deactivatedColor : activatedColor);
    const float start = targetRect->AnchoredPosition().x;
    const float end = _posLeft ? -kKnobOffset : kKnobOffset;
    for (int count = 0; count < kSwitchSteps; ++count) {
        // From -48 to 48 the six steps place the knob at -48, -32, -16, 0, 16 and 32.
        PlaceX(targetRect, start + (static_cast<float>(count) / kSwitchSteps) * (end - start));
        co_await Engine::WaitForFixedUpdate{};
    }
    // The loop stops one step short, so this last placement lands exactly on the end.
    PlaceX(targetRect, end);
}
