/*
 * Answers review requests by checking the configured address and opening the page in a browser.
 * Both tasks already hold their result when returned, so a routine awaiting them goes on without a
 * wait.
 */
#include "engine/sdk/BrowserReviewService.h"

#include "engine/platform/Browser.h"
#include "engine/platform/WebAddress.h"

namespace Engine {

Task<ReviewRequest> BrowserReviewService::RequestReviewFlow() {
    Task<ReviewRequest> task;
    ReviewRequest answer;
    if (WebAddress::IsHttps(_address)) {
        answer.ok = true;
        answer.info.address = _address;
    } else {
        answer.error = kUnavailable;
    }
    task.SetResult(std::move(answer));
    return task;
}

Task<bool> BrowserReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    Task<bool> task;
    task.SetResult(Browser::Open(info.address));
    return task;
}

}  // namespace Engine
