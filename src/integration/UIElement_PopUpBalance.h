#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// On the balance popup: every time the popup is shown it hides it again 3 seconds of game time later.
// It hides the popup rather than destroying anything, so the next balance popup is whole.
class UIElement_PopUpBalance : public Engine::Component {
public:
    static constexpr float kShownSeconds = 3.0f;

    void OnEnable() override;
    // Counts the 3 seconds again from now (a second balance while the popup is up).
    void Restart();

private:
    Engine::Routine HideLater();
};
