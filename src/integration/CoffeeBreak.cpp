#include "integration/CoffeeBreak.h"

#include "engine/core/Node.h"
#include "integration/ManagerAds.h"
#include "integration/SceneObjectCache.h"

namespace {
SceneObjectCache<CoffeeBreak>& Cache() {
    static SceneObjectCache<CoffeeBreak> cache(CoffeeBreak::kObjectName);
    return cache;
}
}  // namespace

CoffeeBreak* CoffeeBreak::Instance() {
    return Cache().Get();
}

void CoffeeBreak::CallCoffeeBreak() {
    CoffeeBreak* coffee = Instance();
    if (coffee == nullptr || coffee->_running) {
        return;
    }
    coffee->StartRoutine(coffee->CoffeeBreakRoutine());
}

Engine::Node* CoffeeBreak::MenuCoffeeBreak() {
    // The panel is not ours: it lives under "ParentBanner", another root, which can be freed before
    // this break ends (a scene change, the game closing). Once the panel watched is gone its pointer
    // is stale and must not be read, not even to ask whether it was destroyed.
    if (menuCoffeeBreak != nullptr && menuCoffeeBreak == _watchedPanel && _panelAlive.expired()) {
        menuCoffeeBreak = nullptr;
    }
    if (menuCoffeeBreak == nullptr) {
        Engine::Node* parent = Engine::Node::Find(kParentBannerName);
        if (parent != nullptr && parent->ChildCount() > kPanelChildIndex) {
            menuCoffeeBreak = parent->Child(kPanelChildIndex);
        }
    }
    if (menuCoffeeBreak == nullptr || menuCoffeeBreak->IsDestroyed()) {
        menuCoffeeBreak = nullptr;
        _watchedPanel = nullptr;
        _panelAlive.reset();
        return nullptr;
    }
    if (menuCoffeeBreak != _watchedPanel) {
        _watchedPanel = menuCoffeeBreak;
        _panelAlive = menuCoffeeBreak->AliveToken();
    }
    return menuCoffeeBreak;
}

void CoffeeBreak::ShowPanel(bool visible) {
    if (Engine::Node* panel = MenuCoffeeBreak()) {
        panel->SetActive(visible);
    }
}

Engine::Routine CoffeeBreak::CoffeeBreakRoutine() {
    _running = true;
    // Game time stops; the pause gives back whatever scale the game had, also when the break is cut
    // short (its object destroyed or switched off ends the routine and Finish releases it).
    _pause = Engine::TimePause::Begin();
    ShowPanel(true);
    co_await Engine::WaitForSecondsRealtime{kPanelSeconds};
    ManagerAds::ShowInterstitial();
    co_await Engine::WaitForSecondsRealtime{kPanelSeconds};
    Finish();
}

void CoffeeBreak::Finish() {
    if (!_running) {
        return;
    }
    _running = false;
    _pause.reset();
    ShowPanel(false);
}

void CoffeeBreak::Start() {
    // The scene sets the panel after adding the component: watch it from here on, so that a panel
    // freed before the first break is never read.
    if (menuCoffeeBreak != nullptr) {
        MenuCoffeeBreak();
    }
}

void CoffeeBreak::OnDisable() {
    Finish();
}

void CoffeeBreak::OnDestroy() {
    Finish();
}
