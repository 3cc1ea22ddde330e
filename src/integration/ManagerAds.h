#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "integration/AdsState.h"

namespace Engine {
class IAdNetwork;
}

// The game's advertising: a banner at the bottom, interstitials and rewarded ads, each from the
// unrestricted or the restricted set of ad units (the waterfall), which the reward partner switches.
// It also keeps the timers and counters that gate interstitials, the coffee break and the partner's
// pings. Class-wide operations on the state of the current run (`AdsState`); after Init one instance lives on
// the object "ManagerAds" under "Managers", which receives the frames and carries the scheduled load retries.
class ManagerAds : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerAds";
    static constexpr const char* kParentName = "Managers";

    // This run's memory of the ads (timers, counters, the waterfall, the partner's side).
    static AdsState& State();

    // The live manager, or null before Init (or once its object is gone).
    static ManagerAds* Instance();

    // Starts or restarts the manager and the ad network with the player's consent.
    static void Init(bool _userConsent);

    // Shows an interstitial of the waterfall in force when one is ready; returns at once either way.
    static void ShowInterstitial();
    // Shows a rewarded ad when one is ready and runs the action once, when the reward is granted.
    // False (and the action is dropped, never run later) when no ad is ready.
    static bool ShowRewardedAd(std::function<void()> _onSucceedAction);

    static void TryShowInterstitial();
    // One call per user action.
    static void TryShowCoffeeBreak();
    static void GameStart();
    static void ResetAdValues();
    static void UpdateTimer();
    static void TryShowPopup();

    static void SetRestrictedWaterfall();
    static void UnRestrictWaterFall();

    static void LoadBanner();
    static void ShowBanner();
    static void DestroyBanner();
    static void LoadInterstitial();
    static void LoadRewardedAd();

    // The ad units of the waterfall in force (empty: that format is off).
    static std::string BannerUnit();
    static std::string InterstitialUnit();
    static std::string RewardedUnit();
    // Whether the ad network has reported itself initialised to this manager.
    static bool IsSdkInitialized();

    void Update() override;
    bool CanSkipFrame() const override { return true; }
    void SkipFrame() override { Update(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    enum class Format { Banner, Interstitial, Rewarded };

    static Engine::IAdNetwork& Network();
    // True once the network is initialised and a manager lives: before that, calls only set state.
    static bool NetworkReady();
    static void RegisterHandlers(Engine::IAdNetwork& network);
    static void OnSdkInitialized();
    static void OnLoadFailed(Format format);
    static bool UnitIsOn(Format format, const std::string& unit);
    static void SwitchWaterfall();
    static void PingPartner();
    static bool IsPartnerPlayer();
    static int AdsTimer();
};
