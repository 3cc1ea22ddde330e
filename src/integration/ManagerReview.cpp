#include "integration/ManagerReview.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/WallClock.h"
#include "engine/sdk/BrowserReviewService.h"
#include "integration/ManagerSave.h"
#include "integration/SceneObjectCache.h"
#include "integration/Settings.h"

namespace {
SceneObjectCache<ManagerReview>& Cache() {
    static SceneObjectCache<ManagerReview> cache(ManagerReview::kObjectName);
    return cache;
}
}  // namespace

ManagerReview* ManagerReview::Instance() {
    return Cache().Get();
}

void ManagerReview::Init() {
    // 0 is the mark for "no day recorded", so a launch that finds another number leaves the first
    // day as it was.
    if (ManagerSave::GetInt(kFirstDayKey, 0) == 0) {
        ManagerSave::SetInt(kFirstDayKey, Engine::WallClock::DayOfYearUtc(), true);
    }
}

void ManagerReview::TryCallReview() {
    // Without a review page the question would lead nowhere; it stays unasked for a build that has one.
    if (Settings::Current().urlReview.empty() || ManagerSave::GetBool(kAskedKey, false)) {
        return;
    }
    const int firstDay = ManagerSave::GetInt(kFirstDayKey, 0);
    if (firstDay == 0) {
        // The first day was never recorded: this launch becomes the first, rather than asking now.
        Init();
        return;
    }
    if (firstDay == Engine::WallClock::DayOfYearUtc()) {
        return;
    }
    ManagerReview* instance = Instance();
    if (instance == nullptr || instance->menuReview == nullptr) {
        // Marking the question as asked without a panel to show it would lose it for good.
        Engine::Log::Warning(
            "ManagerReview: no question panel in the scene, the review is asked another time");
        return;
    }
    ManagerSave::SetBool(kAskedKey, true, true);
    instance->menuReview->SetActive(true);
}

void ManagerReview::Start() {
    if (menuReview != nullptr) {
        menuReview->SetActive(false);
    }
    if (_reviewManager == nullptr) {
        _reviewManager = std::make_unique<Engine::BrowserReviewService>(Settings::Current().urlReview);
    }
}

void ManagerReview::OnClickNo() {
    if (menuReview != nullptr) {
        menuReview->SetActive(false);
    }
}

void ManagerReview::OnClickYes() {
    OnClickNo();
    CallReview();
}

void ManagerReview::CallReview() {
    if (_reviewManager != nullptr) {
        StartRoutine(ReviewRoutine());
    }
}

Engine::Routine ManagerReview::ReviewRoutine() {
    const Engine::ReviewRequest request = co_await _reviewManager->RequestReviewFlow();
    if (!request.ok) {
        Engine::Log::Info("ManagerReview: review flow " + request.error);
        co_return;
    }
    _playReviewInfo = request.info;
    // The info stays in the member while this wait lasts and is dropped afterwards, whether or not
    // the page was shown.
    const bool shown = co_await _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    if (!shown) {
        Engine::Log::Info("ManagerReview: the review page could not be shown");
    }
    _playReviewInfo.reset();
}
