#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// A named menu panel. Every menu registers itself when its object is created and starts hidden; Open
// shows the menus of one name and hides all others. A menu destroyed with its scene leaves the
// registry, so nothing ever reaches a freed panel. The registry belongs to the runtime: every run of
// the game starts with none.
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

    static const std::string& PreviousMenu();
    static const std::string& CurrentMenu();
    static const std::vector<UI_Menu*>& MenuList();
};
