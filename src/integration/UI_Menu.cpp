/*
 * Keeps a per-runtime list of menus and switches between them by name. Awake adds a menu to the
 * list and hides it, Open walks the list to show matches and close the others, and both OnDestroy
 * and the destructor take the menu out again.
 */
#include "integration/UI_Menu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

namespace {
// The menus of one run of the game and the names of the last two opened.
struct MenuRegistry final : Engine::RuntimeExtension {
    explicit MenuRegistry(Engine::Runtime& /*runtime*/) {}

    std::string previousMenu;
    std::string currentMenu;
    std::vector<UI_Menu*> menuList;
};

MenuRegistry& Registry() {
    return Engine::Runtime::Current().Extension<MenuRegistry>();
}

// Leaves the registry, if this run has one.
void Forget(const UI_Menu* menu) {
    // Uses the lookups that can return null, because a menu may go when no runtime or registry is
    // there. Erasing a menu that has already left does nothing, so calling this twice is harmless.
    if (Engine::Runtime* runtime = Engine::Runtime::CurrentOrNull()) {
        if (MenuRegistry* registry = runtime->FindExtension<MenuRegistry>()) {
            std::erase(registry->menuList, menu);
        }
    }
}
}  // namespace

const std::string& UI_Menu::PreviousMenu() {
    return Registry().previousMenu;
}

const std::string& UI_Menu::CurrentMenu() {
    return Registry().currentMenu;
}

const std::vector<UI_Menu*>& UI_Menu::MenuList() {
    return Registry().menuList;
}

std::string UI_Menu::MenuName() const {
    return menuName.empty() ? GetNode()->Name() : menuName;
}

UI_Menu* UI_Menu::GetMenu(std::string_view name) {
    for (UI_Menu* menu : Registry().menuList) {
        if (menu->MenuName() == name) {
            return menu;
        }
    }
    Engine::Log::Error("No menu found for : " + std::string(name));
    return nullptr;
}

void UI_Menu::Open(const std::string& name) {
    // A copy: opening a menu may create or destroy others.
    MenuRegistry& registry = Registry();
    const std::vector<UI_Menu*> menus = registry.menuList;
    for (UI_Menu* menu : menus) {
        // A pointer in the copy may be dangling by now, so it is compared by address with the live
        // list before it is used.
        if (std::find(registry.menuList.begin(), registry.menuList.end(), menu) == registry.menuList.end()) {
            continue;
        }
        if (menu->MenuName() != name) {
            menu->CloseMenu();
            continue;
        }
        // Both names change before OpenMenu, so an override already sees the new state. Opening A
        // and then B leaves A as previous and B as current; a name that matches no menu changes
        // neither.
        registry.previousMenu = registry.currentMenu;
        registry.currentMenu = name;
        menu->OpenMenu();
    }
}

void UI_Menu::OpenMenu() {
    GetNode()->SetActive(true);
    if (animSelf) {
        animSelf();
    }
}

void UI_Menu::CloseMenu() {
    GetNode()->SetActive(false);
}

void UI_Menu::Awake() {
    std::vector<UI_Menu*>& menus = Registry().menuList;
    // Only the first Awake registers and hides; a repeated one can't close a menu that is open.
    if (std::find(menus.begin(), menus.end(), this) == menus.end()) {
        menus.push_back(this);
        GetNode()->SetActive(false);
    }
}

UI_Menu::~UI_Menu() {
    Forget(this);
}

void UI_Menu::OnDestroy() {
    Forget(this);
}
