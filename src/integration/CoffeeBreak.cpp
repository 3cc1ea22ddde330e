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
    if (menuCoffeeBreak != nullptr && !_panelAlive.expired()) {
        return menuCoffeeBreak;
    }
    if (menuCoffeeBreak == nullptr) {
        Engine::Node* parent = Engine::Node::Find(kParentBannerName);
        if (parent != nullptr && parent->ChildCount() > kPanelChildIndex) {
            menuCoffeeBreak = parent->Child(kPanelChildIndex);
        }
    }
    if (menuCoffeeBreak == nullptr || menuCoffeeBreak->IsDestroyed()) {
        menuCoffeeBreak = nullptr;
        return nullptr;
    }
    _panelAlive = menuCoffeeBreak->AliveToken();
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

void CoffeeBreak::OnDisable() {
    Finish();
}

void CoffeeBreak::OnDestroy() {
    Finish();
}
