#include "integration/UI_Menu.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

std::string UI_Menu::MenuName() const {
    return menuName.empty() ? GetNode()->Name() : menuName;
}

UI_Menu* UI_Menu::GetMenu(std::string_view name) {
    for (UI_Menu* menu : menuList) {
        if (menu->MenuName() == name) {
            return menu;
        }
    }
    Engine::Log::Error("No menu found for : " + std::string(name));
    return nullptr;
}

void UI_Menu::Open(const std::string& name) {
    // A copy: opening a menu may create or destroy others.
    const std::vector<UI_Menu*> menus = menuList;
    for (UI_Menu* menu : menus) {
        if (std::find(menuList.begin(), menuList.end(), menu) == menuList.end()) {
            continue;
        }
        if (menu->MenuName() != name) {
            menu->CloseMenu();
            continue;
        }
        previousMenu = currentMenu;
        currentMenu = name;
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
    if (std::find(menuList.begin(), menuList.end(), this) == menuList.end()) {
        menuList.push_back(this);
        GetNode()->SetActive(false);
    }
}

UI_Menu::~UI_Menu() {
    std::erase(menuList, this);
}

void UI_Menu::OnDestroy() {
    std::erase(menuList, this);
}

void UI_Menu::ResetForTests() {
    previousMenu.clear();
    currentMenu.clear();
    menuList.clear();
}
