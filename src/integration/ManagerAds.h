#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class IAdNetwork;
}

// The game's advertising: a banner at the bottom, interstitials and rewarded ads, each from the
// unrestricted or the restricted set of ad units (the waterfall), which the reward partner switches.
// It also keeps the timers and counters that gate interstitials, the coffee break and the partner's
// pings. Class-wide state and operations; after Init one instance lives on the object "ManagerAds"
// under "Managers", which receives the frames and carries the scheduled load retries.
class ManagerAds : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ManagerAds";
    static constexpr const char* kParentName = "Managers";

    // What to run when the rewarded ad being shown grants its reward.
    static inline std::function<void()> rewardedAction;
    // Seconds taken off interTimer by GameStart.
    static inline float delayGameStart = 10.0f;
    // Game time since the last full-screen ad; runs only once a game has started.
    static inline float interTimer = 0.0f;
    // Game time since the last partner ping made by TryShowPopup.
    static inline float apiTimer = 0.0f;
    // User actions counted by TryShowCoffeeBreak since the last ad or game start.
    static inline std::int32_t ActionCount = 0;
    // Consecutive load failures, one counter for interstitials and rewarded ads.
    static inline std::int32_t retryAttempt = 0;
    // The restricted waterfall is in force.
    static inline bool isLimit = false;
    static inline bool isGameStarted = false;
    static inline std::int32_t popupActionCount = 0;
    static inline bool isFirstFocus = false;
    static inline ManagerAds* instance = nullptr;

    // The reward partner's side, filled in by the partner service: its ping with the balance popup,
    // and whether the player has a partner id. Unset, nothing is pinged and nobody is a partner player.
    static inline std::function<void()> partnerCallApi;
    static inline std::function<bool()> partnerIsRaveloTime;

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
    static bool IsSdkInitialized() { return sdkInitialized; }

    void Update() override;
    bool CanSkipFrame() const override { return true; }
    void SkipFrame() override { Update(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    // Back to the state of a new process (tests).
    static void ResetForTests();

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

    static inline std::weak_ptr<int> instanceAlive;
    static inline bool sdkInitialized = false;
    // The events object the handlers were registered with (registered once per network).
    static inline std::weak_ptr<const int> handlersRegisteredOn;
    static inline bool bannerOffLogged = false;
    static inline bool interOffLogged = false;
    static inline bool rewardedOffLogged = false;
};
