#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"

namespace VornTemplates::Domino::View {

class IPopup;
class StatisticsTableView;

// The Statistics page of the main menu: a window with the player's record per level, a way to close
// it and a Reset that asks first. The question opens over the page, so that keeping the figures
// leaves the page as it was and clearing them shows the cleared table at once. Waits for its windows
// on this component, so it sits on a node that stays active, as the main menu's does.
class StatisticsPageView final : public Engine::Component {
public:
    static constexpr int K_ID_POPUP_STATISTICS = 5;
    static constexpr int K_ID_POPUP_RESET = 6;
    static constexpr const char* kTitle = "Statistics";
    static constexpr const char* kResetTitle = "Reset statistics?";
    static constexpr const char* kResetLabel = "Reset";
    static constexpr const char* kCancelLabel = "Cancel";

    void OpenStatistics();

    // Set by the scene: the table's body, its height in the window, and how the record is cleared.
    Engine::Template tablePrefab;
    float tableHeight = 0.0f;
    std::function<void()> resetRecord;
    // Set by the table's body when it is built, so that a reset can show the cleared figures.
    void Table(StatisticsTableView* view);

private:
    Engine::Routine ShowStatistics();
    Engine::Routine ConfirmReset();
    void RefreshTable();

    // One question at a time, however often Reset is pressed.
    bool _asking = false;
    StatisticsTableView* _table = nullptr;
    std::weak_ptr<int> _tableAlive;
};

}  // namespace VornTemplates::Domino::View
