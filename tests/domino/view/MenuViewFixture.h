#pragma once

#include <string>
#include <vector>

#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"
#include "support/GameFixture.h"

// A canvas on the default screen, an in-memory preference store, and the few widgets the menus are
// made of. Every press goes through the event system at the widget's place on the screen.
class MenuViewFixture : public GameFixture {
protected:
    // Long enough for an animated button's delayed answer and for a popup's open or close.
    static constexpr double kButtonDelay = 0.15;
    static constexpr double kPopupAnimation = 0.85;

    void SetUp() override;

    static Engine::Node* MakeRect(const std::string& name, Engine::Vector2 size, Engine::Node* parent,
                                  Engine::Vector2 anchoredPosition = {});
    static VornTemplates::Domino::View::AnimatedButtonView* MakeButton(const std::string& name,
                                                                       Engine::Node* parent,
                                                                       Engine::Vector2 anchoredPosition = {});
    static std::string Label(const VornTemplates::Domino::View::AnimatedButtonView* button);

    // A press and release at the centre of the node, delivered at once.
    static void Click(const Engine::Node* node);
    static Engine::Vector2 ScreenPoint(Engine::Vector3 world);

    // A window with its own canvas over the game, hidden and scaled down until opened, with
    // `slots` button slots stacked under the body.
    static Engine::Template PopupTemplate(int slots = 3);

    Engine::Node* canvas = nullptr;
};
