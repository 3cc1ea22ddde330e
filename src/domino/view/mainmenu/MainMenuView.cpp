/*
 * Handles the menu's buttons by switching panels, starting or stopping the match and opening
 * popups. The settings and leave windows are routines: each waits for its popup by id, gives up if
 * none comes, then fills and opens it. Leaving a match runs from ShowSettingsInGame through
 * ConfirmLeaving to BackToMenu, with wasPaused handed along so that staying can restore the
 * countdown's earlier state.
 */
#include "domino/view/mainmenu/MainMenuView.h"

#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IDominoController.h"
#include "domino/controller/interfaces/IPopupHandler.h"
#include "domino/controller/interfaces/ITimer.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace VornTemplates::Domino::View {

namespace {
void Show(Engine::Node* node, bool value) {
    if (node != nullptr) {
        node->SetActive(value);
    }
}

constexpr const char* kSettingsTitle = "Settings";
constexpr const char* kMainMenuLabel = "Main Menu";
constexpr const char* kLeaveTitle = "Leave the match?";
constexpr const char* kLeaveDescription = "The match in progress<br>will be lost.";
constexpr const char* kLeaveLabel = "Leave";
constexpr const char* kStayLabel = "Keep playing";
// Each settings window has its own popup id and so its own copy of the body, which lets the two
// heights differ.
constexpr float kSettingsHeightMenu = 250.0f;
constexpr float kSettingsHeightGame = 300.0f;
}  // namespace

void MainMenuView::PlayButton() {
    Show(mainMenuPanel, false);
    if (startDominoGame) {
        startDominoGame();
    }
}

void MainMenuView::ExitButton() {
    Engine::Runtime::Current().RequestQuit();
}

void MainMenuView::OpenHowToPlay() {
    Show(howToplayPanel, true);
    Show(mainButtonsPanel, false);
}

void MainMenuView::OpenMainButtons() {
    Show(howToplayPanel, false);
    Show(mainButtonsPanel, true);
}

void MainMenuView::OpenSettings() {
    if (!WarnIfInactive()) {
        StartRoutine(ShowSettings());
    }
}

void MainMenuView::OpenSettingsInGame() {
    if (!WarnIfInactive()) {
        StartRoutine(ShowSettingsInGame());
    }
}

// True tells the caller to skip its routine, since an inactive component can't run one.
bool MainMenuView::WarnIfInactive() const {
    if (IsActiveAndEnabled()) {
        return false;
    }
    Engine::Log::Warning("MainMenuView is inactive and cannot wait for the settings window");
    return true;
}

void MainMenuView::OpenMainMenu() {
    Show(mainMenuPanel, true);
    if (dController != nullptr) {
        dController->StopDominoEarly();
    }
}

Engine::Routine MainMenuView::ShowSettings() {
    IPopup* popup = co_await Controller::DependencyCache::RequestPopup(K_ID_POPUP_MAIN);
    if (popup == nullptr) {
        co_return;
    }
    // Title and button are set on every showing, since closing clears the buttons, while the body
    // is built just once per window.
    popup->PushBodyPrefab(settingsPrefab, kSettingsHeightMenu)
        .SetTitle(kSettingsTitle)
        .AddCloseButton()
        .Open();
}

Engine::Routine MainMenuView::ShowSettingsInGame() {
    IPopup* popup = co_await Controller::DependencyCache::RequestPopup(K_ID_POPUP_GAME);
    if (popup == nullptr) {
        co_return;
    }
    // The countdown stands while the player is in the settings: running out there would lose the match.
    Controller::ITimer* timer = Controller::DependencyCache::Timer();
    // This is read before the pause below, or it would always be true. A running countdown gives
    // false, so closing the settings calls Pause(false) and it runs on. With no timer it is true.
    const bool wasPaused = timer == nullptr || timer->IsTimerPaused();
    if (timer != nullptr) {
        timer->Pause(true);
    }
    popup->PushBodyPrefab(settingsPrefab, kSettingsHeightGame)
        .SetTitle(kSettingsTitle)
        .AddCloseButton([wasPaused] {
            // The timer is looked up again on the press, because the one found at opening may be
            // gone by then.
            if (Controller::ITimer* countdown = Controller::DependencyCache::Timer()) {
                countdown->Pause(wasPaused);
            }
        })
        .AddButtonFunction(
            [this, popup, wasPaused, alive = AliveToken()] {
                // The popup can outlive this view, so the token is checked before any member is
                // used.
                if (!alive.expired()) {
                    // The match is not thrown away on one tap: the player is asked first.
                    popup->Close(false);
                    // The countdown stays paused while the question is asked, so the state from
                    // before the settings is passed on instead of being read again.
                    StartRoutine(ConfirmLeaving(wasPaused));
                }
            },
            kMainMenuLabel)
        .Open();
}

Engine::Routine MainMenuView::ConfirmLeaving(bool wasPaused) {
    IPopup* popup = co_await Controller::DependencyCache::RequestPopup(K_ID_POPUP_LEAVE);
    if (popup == nullptr) {
        co_return;
    }
    popup->SetTitle(kLeaveTitle)
        .SetDescription(kLeaveDescription)
        .AddButtonFunction(
            [this, popup, alive = AliveToken()] {
                if (!alive.expired()) {
                    BackToMenu(popup);
                }
            },
            kLeaveLabel)
        .AddCancelButton(
            [popup, wasPaused] {
                // This action uses nothing of the view, so unlike the leave button it needs no
                // alive check.
                popup->Close(false);
                if (Controller::ITimer* countdown = Controller::DependencyCache::Timer()) {
                    countdown->Pause(wasPaused);
                }
            },
            kStayLabel)
        .Open();
}

// The match is stopped through the cached controller, and OpenMainMenu stops dController too if it
// is set. StopDominoEarly must therefore bear a second call when both are the same match.
void MainMenuView::BackToMenu(IPopup* popup) {
    if (Controller::IDominoController* match = Controller::DependencyCache::DominoController()) {
        match->StopDominoEarly();
    }
    OpenMainMenu();
    popup->Close(false);
}

}  // namespace VornTemplates::Domino::View
