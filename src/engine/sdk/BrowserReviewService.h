#pragma once

#include <string>

#include "engine/sdk/IReviewService.h"

namespace Engine {

// The desktop's review flow: the configured review page opened in the browser. Without a page (or
// with one that is not https) the request reports the flow as unavailable.
class BrowserReviewService final : public IReviewService {
public:
    static constexpr const char* kUnavailable = "unavailable";

    explicit BrowserReviewService(std::string reviewAddress) : _address(std::move(reviewAddress)) {}

    Task<ReviewRequest> RequestReviewFlow() override;
    Task<bool> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    std::string _address;
};

}  // namespace Engine
