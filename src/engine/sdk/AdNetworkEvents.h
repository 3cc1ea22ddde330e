#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/AdTypes.h"

namespace Engine {

// One event of the ad network: a list of listeners, told in the order they were added.
template <typename... Args>
class AdEvent {
public:
    void Add(std::function<void(Args...)> listener) { _listeners.push_back(std::move(listener)); }
    std::size_t ListenerCount() const { return _listeners.size(); }
    // A listener may add listeners; those hear the next raise.
    void Raise(const Args&... args) const {
        const auto listeners = _listeners;
        for (const auto& listener : listeners) {
            listener(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> _listeners;
};

// Every event an ad network raises, always on the main thread during a frame.
struct AdNetworkEvents {
    // Lives as long as these events: a listener that registers once per network tells a new network
    // from an old one that happened to sit at the same address.
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);

    AdEvent<> OnSdkInitialized;

    AdEvent<std::string, AdInfo> OnBannerLoaded;
    AdEvent<std::string, AdErrorInfo> OnBannerLoadFailed;
    AdEvent<std::string, AdInfo> OnBannerClicked;
    AdEvent<std::string, AdInfo> OnBannerRevenuePaid;
    AdEvent<std::string, AdInfo> OnBannerExpanded;
    AdEvent<std::string, AdInfo> OnBannerCollapsed;

    AdEvent<std::string, AdInfo> OnInterstitialLoaded;
    AdEvent<std::string, AdErrorInfo> OnInterstitialLoadFailed;
    AdEvent<std::string, AdInfo> OnInterstitialDisplayed;
    AdEvent<std::string, AdInfo> OnInterstitialClicked;
    AdEvent<std::string, AdInfo> OnInterstitialHidden;
    AdEvent<std::string, AdErrorInfo, AdInfo> OnInterstitialDisplayFailed;

    AdEvent<std::string, AdInfo> OnRewardedLoaded;
    AdEvent<std::string, AdErrorInfo> OnRewardedLoadFailed;
    AdEvent<std::string, AdInfo> OnRewardedDisplayed;
    AdEvent<std::string, AdInfo> OnRewardedClicked;
    AdEvent<std::string, AdInfo> OnRewardedRevenuePaid;
    AdEvent<std::string, AdInfo> OnRewardedHidden;
    AdEvent<std::string, AdErrorInfo, AdInfo> OnRewardedDisplayFailed;
    AdEvent<std::string, AdReward, AdInfo> OnRewardedReceivedReward;
};

}  // namespace Engine
