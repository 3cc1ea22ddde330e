#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Node;
}

// The privacy control of the options menu: a settings button shows or hides the arrow and the button
// that opens the consent dialog again; the new answer restarts the ads with it.
class UI_GDPR : public Engine::Component {
public:
    // Taken from the scene when set; otherwise the first and second child of this object.
    Engine::Node* arrowGDPR = nullptr;
    Engine::Node* buttonGDPR = nullptr;

    void OnClickSettings();
    void OnClickGDPR();

private:
    void FindControls();
};
