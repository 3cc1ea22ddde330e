#pragma once

#include <string>
#include <vector>

#include "domino/controller/interfaces/IPopupHandler.h"
#include "support/doubles/CallJournal.h"
#include "support/doubles/RecordingPopup.h"

// Hands out one popup for every id. Requests are answered at once unless a test holds them back to
// deliver later with DeliverPending.
class RecordingPopupHandler : public VornTemplates::Domino::View::IPopupHandler {
public:
    using IPopup = VornTemplates::Domino::View::IPopup;

    Engine::Task<IPopup*> RequestPopupAsync(int id) override {
        requested.push_back(id);
        Note(journal, "PopupHandler.RequestPopupAsync(" + std::to_string(id) + ")");
        Engine::Task<IPopup*> task;
        if (holdRequests) {
            pending.push_back(task);
        } else {
            task.SetResult(&popup);
        }
        return task;
    }

    void DeliverPending() {
        for (const auto& task : pending) {
            task.SetResult(&popup);
        }
        pending.clear();
    }

    RecordingPopup popup;
    bool holdRequests = false;
    std::vector<int> requested;
    std::vector<Engine::Task<IPopup*>> pending;
    CallJournal* journal = nullptr;
};
