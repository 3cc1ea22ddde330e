#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// A named menu panel. Every menu registers itself when its object is created and starts hidden; Open
// shows the menus of one name and hides all others. A menu destroyed with its scene leaves the
// registry, so nothing ever reaches a freed panel.
class UI_Menu : public Engine::Component {
public:
    UI_Menu() = default;
    ~UI_Menu() override;
    UI_Menu(const UI_Menu&) = delete;
    UI_Menu& operator=(const UI_Menu&) = delete;

    // Played when the menu opens, if set (a pop-in animation of the scene's choosing).
    std::function<void()> animSelf;
    std::string menuName;

    // menuName, or the object's name when menuName is empty.
    std::string MenuName() const;

    // The first registered menu of that name; null, with an error line, when there is none.
    static UI_Menu* GetMenu(std::string_view name);
    static void Open(const std::string& name);

    virtual void OpenMenu();
    void CloseMenu();

    void Awake() override;
    void OnDestroy() override;

    static const std::string& PreviousMenu() { return previousMenu; }
    static const std::string& CurrentMenu() { return currentMenu; }
    static const std::vector<UI_Menu*>& MenuList() { return menuList; }
    static void ResetForTests();

private:
    static inline std::string previousMenu;
    static inline std::string currentMenu;
    static inline std::vector<UI_Menu*> menuList;
};
