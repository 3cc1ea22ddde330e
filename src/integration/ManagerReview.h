#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "engine/sdk/IReviewService.h"

namespace Engine {
class Node;
}

// Asks the player once in the life of the installation whether they would like to rate the game:
// right after a match the player won, on another UTC day of the year than the first launch, and only
// when the settings give a review page (without one the question is never spent). A yes starts the
// review flow; either answer closes the question for good.
class ManagerReview : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerReview";
    static constexpr const char* kAskedKey = "review";
    static constexpr const char* kFirstDayKey = "reviewDate";

    // The question with its yes and no buttons.
    Engine::Node* menuReview = nullptr;
    // The review flow; made on the first frame from the settings' review page unless one was given.
    std::unique_ptr<Engine::IReviewService> _reviewManager;
    std::optional<Engine::ReviewInfo> _playReviewInfo;

    // The manager on the object "ManagerReview", found on first use; null while there is none.
    static ManagerReview* Instance();

    // Records the day of the first launch (boot step 8).
    static void Init();
    // Shows the question when it is due; the game asks after every match the player wins.
    static void TryCallReview();

    void OnClickYes();
    void OnClickNo();
    // Starts the review flow without asking.
    void CallReview();

    void Start() override;

private:
    Engine::Routine ReviewRoutine();
};
