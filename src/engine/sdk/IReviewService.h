#pragma once

#include <string>

#include "engine/routine/Task.h"

namespace Engine {

// What a review flow needs between asking for it and showing it.
struct ReviewInfo {
    std::string address;
};

// The answer to a request for the review flow: the info to launch it with, or why there is none.
struct ReviewRequest {
    bool ok = false;
    std::string error;
    ReviewInfo info;
};

// The store's in-app review flow. Both steps finish asynchronously; a flow that showed nothing is
// never reported as done.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual Task<ReviewRequest> RequestReviewFlow() = 0;
    // True when the flow was shown to the player.
    virtual Task<bool> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Engine
