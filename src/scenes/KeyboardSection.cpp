#include "scenes/KeyboardSection.h"

#include "domino/view/game/KeyboardPlayView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/mainmenu/MainMenuView.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigator.h"
#include "scenes/GameSceneParts.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace View = VornTemplates::Domino::View;

namespace {
// Over the popups' canvas, so a window's focused button is framed on top of it.
constexpr int kFocusSortingOrder = 20;
constexpr float kOutline = 12.0f;
}  // namespace

void BuildKeyboard(GameSceneParts& parts) {
    Engine::Node* canvas = parts.canvas;
    auto* table = canvas->AddComponent<View::KeyboardPlayView>();
    table->_hands = canvas->FindChild("TilesPool")->GetComponent<View::TilesCollectionsView>();
    table->_menu = canvas->GetComponent<View::MainMenuView>();
    // Over the hand and a lifted tile: the last child of the interface canvas but the menus.
    Engine::Node* dragLayer = canvas->FindChild("RootDragTile");
    table->_frame = UiFactory::Outline(dragLayer, "HandFocus", Palette::kPlayerBlue, kOutline);

    Engine::Node* root = Engine::Node::Create("KeyboardFocus");
    root->AddComponent<Engine::Canvas>()->SortingOrder(kFocusSortingOrder);
    auto* navigator = root->AddComponent<Engine::KeyboardNavigator>();
    navigator->Frame(UiFactory::Outline(root, "ButtonFocus", Palette::kPlayerBlue, kOutline));
    navigator->KeysTakenWhile([table] { return table->HasKeys(); });
}

}  // namespace Scenes
