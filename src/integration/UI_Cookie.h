#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Node;
}

// The boot scene's own privacy panel: a link to the privacy policy, an accept button that shows the
// continue button, and continue, which records the first launch ("cookie") and closes the panel. In
// the United States the panel closes by itself. The boot keeps it hidden; it is there for the scene.
class UI_Cookie : public Engine::Component {
public:
    Engine::Node* buttonContinue = nullptr;

    void Init();
    void OnClickPP();
    void OnClickAccept();
    void OnClickContinue();

private:
    Engine::Routine ContinueRoutine();
};
