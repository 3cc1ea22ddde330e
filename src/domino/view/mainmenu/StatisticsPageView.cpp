/*
 * Opens the statistics window and runs the reset question over it, each as a routine on this
 * component that waits for a popup and then fills it. The table registers itself through Table,
 * and that pointer is used as long as its alive token holds. The button callbacks carry the page's
 * own token, since a window may still call them after the page is gone.
 */
#include "domino/view/mainmenu/StatisticsPageView.h"

#include "domino/controller/DependencyCache.h"
#include "domino/controller/interfaces/IPopupHandler.h"
#include "domino/view/mainmenu/StatisticsTableView.h"
#include "engine/core/Log.h"

namespace VornTemplates::Domino::View {

namespace {
constexpr const char* kResetDescription = "The figures of every level<br>will be cleared.";
}  // namespace

void StatisticsPageView::OpenStatistics() {
    if (!IsActiveAndEnabled()) {
        Engine::Log::Warning("StatisticsPageView is inactive and cannot wait for its window");
        return;
    }
    StartRoutine(ShowStatistics());
}

void StatisticsPageView::Table(StatisticsTableView* view) {
    _table = view;
    // A null view leaves an empty weak_ptr, which counts as expired, so RefreshTable then does
    // nothing.
    _tableAlive = view != nullptr ? view->AliveToken() : std::weak_ptr<int>();
}

void StatisticsPageView::RefreshTable() {
    if (_table != nullptr && !_tableAlive.expired()) {
        _table->Refresh();
    }
}

Engine::Routine StatisticsPageView::ShowStatistics() {
    IPopup* popup = co_await Controller::DependencyCache::RequestPopup(K_ID_POPUP_STATISTICS);
    if (popup == nullptr) {
        co_return;
    }
    popup->PushBodyPrefab(tablePrefab, tableHeight)
        .SetTitle(kTitle)
        .AddButtonFunction(
            [this, alive = AliveToken()] {
                if (!alive.expired() && !_asking) {
                    StartRoutine(ConfirmReset());
                }
            },
            kResetLabel)
        .AddCloseButton()
        .Open();
    // The figures as they are now, also when the window was open before.
    RefreshTable();
}

Engine::Routine StatisticsPageView::ConfirmReset() {
    // Raised before the wait, so a second press while the window is still being requested is
    // turned away by the Reset button's check.
    _asking = true;
    IPopup* question = co_await Controller::DependencyCache::RequestPopup(K_ID_POPUP_RESET);
    if (question == nullptr) {
        // Without this a failed request would leave the Reset button dead from then on.
        _asking = false;
        co_return;
    }
    question->SetTitle(kResetTitle)
        .SetDescription(kResetDescription)
        .AddButtonFunction(
            [this, question, alive = AliveToken()] {
                question->Close(false);
                if (!alive.expired()) {
                    _asking = false;
                    // The record is cleared before the table is refreshed, because the refresh
                    // reads it again; in the other order the old figures would stay on show.
                    if (resetRecord) {
                        resetRecord();
                    }
                    RefreshTable();
                }
            },
            kResetLabel)
        .AddCancelButton(
            [this, question, alive = AliveToken()] {
                question->Close(false);
                if (!alive.expired()) {
                    _asking = false;
                }
            },
            kCancelLabel)
        .Open();
}

}  // namespace VornTemplates::Domino::View
