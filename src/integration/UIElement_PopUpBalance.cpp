/*
 * Stops the component's running routines before each new wait, so an earlier countdown can't hide
 * the popup too soon.
 */
#include "integration/UIElement_PopUpBalance.h"

#include "engine/core/Node.h"

void UIElement_PopUpBalance::OnEnable() {
    Restart();
}

void UIElement_PopUpBalance::Restart() {
    StopAllRoutines();
    StartRoutine(HideLater());
}

Engine::Routine UIElement_PopUpBalance::HideLater() {
    co_await Engine::WaitForSeconds{kShownSeconds};
    GetNode()->SetActive(false);
}
