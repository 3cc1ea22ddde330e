#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/TimePause.h"
#include "engine/sdk/HouseAdParameters.h"
#include "engine/sdk/HouseAdScreen.h"
#include "engine/sdk/IAdNetwork.h"

namespace Engine {

// The game's own ad network: it serves house ads drawn by our interface, since a desktop has no ad
// network to ask. Loads fill or fail by the fill rate and answer after the latency, in real time;
// banners are bands at the bottom of the screen; interstitials and rewarded ads cover the screen with a
// countdown and then a Close button, and game time stands still while one is shown. Every answer is an
// event delivered on the main thread in the platform-events phase of a frame, never inside the call.
class HouseAdNetwork final : public RuntimeExtension, public IAdNetwork {
public:
    explicit HouseAdNetwork(Runtime& runtime);
    ~HouseAdNetwork() override;

    // The network of the current runtime, created on first use.
    static HouseAdNetwork& Current();

    const HouseAdParameters& Parameters() const { return _parameters; }
    void Parameters(const HouseAdParameters& parameters) {
        _parameters = parameters;
        _screen.SetTexts(parameters);
    }

    void SetSdkKey(const std::string& sdkKey) override { _sdkKey = sdkKey; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetHasUserConsent(bool hasUserConsent) override { _hasUserConsent = hasUserConsent; }
    void InitializeSdk(const std::vector<std::string>& adUnitIds) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    bool HideBanner(const std::string& adUnitId) override;
    bool DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    AdNetworkEvents& Events() override { return _events; }

    // What the player sees and what the game was told, for the layout and for tests.
    bool IsInitialized() const { return _initialized; }
    const std::string& SdkKey() const { return _sdkKey; }
    const std::string& UserId() const { return _userId; }
    bool HasUserConsent() const { return _hasUserConsent; }
    const std::vector<std::string>& AdUnitIds() const { return _adUnitIds; }
    bool IsShowingFullScreenAd() const { return _showing.has_value(); }
    // Reference pixels at the bottom of the interface that a shown banner covers (0 without one).
    float VisibleBannerHeight() const { return _screen.VisibleBannerHeight(); }
    bool HasBanner(const std::string& adUnitId) const { return _banners.contains(adUnitId); }
    // The interface root of the house ads (built on first use).
    Node* ScreenRoot() { return _screen.Root(); }
    Node* Overlay() const { return _screen.Overlay(); }
    // Requests still waiting for their answer.
    std::size_t PendingLoads() const { return _loads.size(); }

private:
    enum class Format { Banner, Interstitial, Rewarded };
    struct Load {
        Format format;
        std::string adUnitId;
        double due;
        bool fills;
    };
    struct Banner {
        Color background = Color::White();
        bool loaded = false;
        bool visible = false;
    };
    struct Showing {
        Format format;
        std::string adUnitId;
        TimePause::Hold pause;
    };

    void Tick();
    // True when Tick would do nothing now.
    bool TickIsIdle() const;
    void Post(std::function<void()> event);
    void Request(Format format, const std::string& adUnitId);
    bool Fills() const;
    void Answer(const Load& load);
    void Show(Format format, const std::string& adUnitId);
    void CountdownEnded();
    void Close();
    void RefreshBanner(const std::string& adUnitId);
    bool IsLoading(Format format, const std::string& adUnitId) const;
    AdInfo InfoFor(const std::string& adUnitId) const;

    HookHandle _frameHook;
    HouseAdParameters _parameters;
    AdNetworkEvents _events;
    HouseAdScreen _screen;
    std::string _sdkKey;
    std::string _userId;
    bool _hasUserConsent = false;
    bool _initialized = false;
    std::vector<std::string> _adUnitIds;
    std::vector<Load> _loads;
    std::vector<std::function<void()>> _posted;
    std::map<std::string, Banner> _banners;
    std::set<std::string> _readyInterstitials;
    std::set<std::string> _readyRewarded;
    std::optional<Showing> _showing;
};

}  // namespace Engine
