#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/sdk/AdNetworkEvents.h"
#include "engine/sdk/AdTypes.h"

namespace Engine {

// The ad network as the game uses it: banners, interstitials and rewarded ads by ad unit id. Answers
// come back as events (see AdNetworkEvents), never from inside a call.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    // Raises OnSdkInitialized once ready; the units are those the game may ask for.
    virtual void InitializeSdk(const std::vector<std::string>& adUnitIds) = 0;

    // Creates and loads a banner (OnBannerLoaded or OnBannerLoadFailed follows).
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    // False when there is no such banner (the error a caller may ignore).
    virtual bool HideBanner(const std::string& adUnitId) = 0;
    virtual bool DestroyBanner(const std::string& adUnitId) = 0;

    // Loaded or load-failed follows.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    // True only when an ad of the unit can be shown now.
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Displayed or display-failed follows, and hidden once the player closes the ad.
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual AdNetworkEvents& Events() = 0;
};

}  // namespace Engine
