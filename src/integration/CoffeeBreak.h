#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TimePause.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Node;
}

// A short announced pause around an interstitial: game time stops, the coffee-break panel covers the
// screen for a second of real time, the interstitial is asked for, and a second later the panel goes and
// the game's time runs again at the scale it had before.
class CoffeeBreak : public Engine::Component {
public:
    static constexpr const char* kObjectName = "CoffeeBreak";
    static constexpr const char* kParentBannerName = "ParentBanner";
    // Where the panel sits under "ParentBanner" when the scene does not set it.
    static constexpr std::size_t kPanelChildIndex = 3;
    static constexpr float kPanelSeconds = 1.0f;

    // The panel; when unset it is looked up on first use (see MenuCoffeeBreak).
    Engine::Node* menuCoffeeBreak = nullptr;

    // The live component on the object "CoffeeBreak", found on first use; null without one.
    static CoffeeBreak* Instance();
    // Starts a coffee break on Instance. A second one while one runs is ignored.
    static void CallCoffeeBreak();

    // The panel: menuCoffeeBreak, or the fourth child of "ParentBanner"; null when there is neither.
    Engine::Node* MenuCoffeeBreak();
    bool IsRunning() const { return _running; }

    void Start() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    Engine::Routine CoffeeBreakRoutine();
    void ShowPanel(bool visible);
    void Finish();

    bool _running = false;
    Engine::TimePause::Hold _pause;
    // The panel last checked and its token: a pointer to a node of another object is read only while
    // that node lives.
    Engine::Node* _watchedPanel = nullptr;
    std::weak_ptr<int> _panelAlive;
};
