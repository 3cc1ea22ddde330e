#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {
class IDominoController;
}

namespace VornTemplates::Domino::View {

class IPopup;

// The front panel of the game scene. Its operations are what the menu's buttons (and the in-game
// settings button) are bound to: play, quit, the how-to-play pages, the two settings windows, and the
// way back to the menu from a match. The settings wait for their window on this component, so it must
// sit on a node that stays active during a match, not on `mainMenuPanel` itself.
class MainMenuView final : public Engine::Component {
public:
    static constexpr int K_ID_POPUP_MAIN = 1;
    static constexpr int K_ID_POPUP_GAME = 2;
    // The question before a match in progress is thrown away for the menu.
    static constexpr int K_ID_POPUP_LEAVE = 4;

    void PlayButton();
    void ExitButton();
    void OpenHowToPlay();
    void OpenMainButtons();
    // Both wait for their window on this component and then fill and open it.
    void OpenSettings();
    void OpenSettingsInGame();
    void OpenMainMenu();

    // Set by the scene.
    Engine::Node* mainMenuPanel = nullptr;
    Controller::IDominoController* dController = nullptr;
    // Starting a match is not part of the match controller's service face, so the scene hands the
    // menu the call to make.
    std::function<void()> startDominoGame;
    Engine::Template settingsPrefab;
    Engine::Node* howToplayPanel = nullptr;
    Engine::Node* mainButtonsPanel = nullptr;

private:
    Engine::Routine ShowSettings();
    Engine::Routine ShowSettingsInGame();
    void BackToMenu(IPopup* popup);
    Engine::Routine ConfirmLeaving(bool wasPaused);
    bool WarnIfInactive() const;
};

}  // namespace VornTemplates::Domino::View
