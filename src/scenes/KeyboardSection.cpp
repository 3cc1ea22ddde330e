#include "scenes/KeyboardSection.h"

#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Node.h"
#include "engine/sdk/HouseAdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigator.h"
#include "integration/DontDestroy.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace View = VornTemplates::Domino::View;

namespace {
// Over every other canvas (popups, the consent dialog, the house ads), so a focused button is framed
// on top of it.
constexpr int kFocusSortingOrder = Engine::HouseAdScreen::kSortingOrder + 1;
constexpr float kOutline = 12.0f;
constexpr const char* kNavigatorName = "KeyboardFocus";
}  // namespace

Engine::KeyboardNavigator* KeyboardNavigation() {
    if (Engine::Node* existing = Engine::Node::Find(kNavigatorName)) {
        return existing->GetComponent<Engine::KeyboardNavigator>();
    }
    Engine::Node* root = Engine::Node::Create(kNavigatorName);
    root->AddComponent<DontDestroy>();
    root->AddComponent<Engine::Canvas>()->SortingOrder(kFocusSortingOrder);
    auto* navigator = root->AddComponent<Engine::KeyboardNavigator>();
    navigator->Frame(UiFactory::Outline(root, "ButtonFocus", Palette::kPlayerBlue, kOutline));
    return navigator;
}

void BuildKeyboard(GameSceneParts& parts) {
    Engine::Node* canvas = parts.canvas;
    auto* table = canvas->AddComponent<View::KeyboardPlayView>();
    table->_hands = canvas->FindChild("TilesPool")->GetComponent<View::TilesCollectionsView>();
    table->_menu = canvas->GetComponent<View::MainMenuView>();
    // Over the hand and a lifted tile: the last child of the interface canvas but the menus.
    Engine::Node* dragLayer = canvas->FindChild("RootDragTile");
    table->_frame = UiFactory::Outline(dragLayer, "HandFocus", Palette::kPlayerBlue, kOutline);

    // The navigator outlives this scene; the table does not.
    KeyboardNavigation()->KeysTakenWhile(
        [table, alive = table->AliveToken()] { return !alive.expired() && table->HasKeys(); });
}

}  // namespace Scenes
