#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Button;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::View {

// One dot under the how-to-play pages: a tap on it jumps to its page, and its mark shows while that
// page is the one on screen.
class HowToPlayDotView final : public Engine::Component {
public:
    void Select(bool value);

    // Set by the scene.
    Engine::Node* _selectedObj = nullptr;
    Engine::Button* Button = nullptr;
};

}  // namespace VornTemplates::Domino::View
