/*
 * Plays the part of an ad network inside the frame loop, with simulated latency and fill. A load
 * request becomes a timed entry that Tick later answers, and a filled full-screen ad stays in a
 * ready set until it is shown. Events are raised from Tick alone: calls and screen callbacks post
 * theirs for it, so a listener is not entered from within the call that caused the event.
 * InitializeSdk has to come first and takes effect at the next Tick; requests made before that
 * fail.
 */
#include "engine/sdk/HouseAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
constexpr const char* kNetworkName = "House";
const AdErrorInfo kNotInitialized{-1, "The ad network is not initialised"};
const AdErrorInfo kUnknownUnit{-2, "Unknown ad unit"};
const AdErrorInfo kNoFill{204, "No fill"};
const AdErrorInfo kNotReady{-23, "No ad is ready for this unit"};
const AdErrorInfo kAlreadyShowing{-24, "Another full-screen ad is showing"};
const AdReward kReward{"Reward", 1};
}  // namespace

HouseAdNetwork::HouseAdNetwork(Runtime& runtime) {
    _frameHook = runtime.AddHook(
        FramePhase::PlatformEvents, [this] { Tick(); }, [this] { return TickIsIdle(); });
}

HouseAdNetwork::~HouseAdNetwork() = default;

HouseAdNetwork& HouseAdNetwork::Current() {
    return Runtime::Current().Extension<HouseAdNetwork>();
}

void HouseAdNetwork::Post(std::function<void()> event) {
    _posted.push_back(std::move(event));
}

// Mirrors the work Tick does: posted events, loads whose time has come and a showing ad. A load
// still waiting out its latency leaves the tick idle. Work added to Tick needs its condition here
// too.
bool HouseAdNetwork::TickIsIdle() const {
    const double now = Time::RealTimeSinceStartup();
    return _posted.empty() && !_showing.has_value() &&
           std::none_of(_loads.begin(), _loads.end(), [now](const Load& load) { return load.due <= now; });
}

void HouseAdNetwork::Tick() {
    // Answers raised by calls since the last frame, in the order the calls were made.
    std::vector<std::function<void()>> posted;
    // Swapped out because listeners may post again while this list is walked; what they post waits
    // for the next Tick.
    posted.swap(_posted);
    for (auto& event : posted) {
        event();
    }

    const double now = Time::RealTimeSinceStartup();
    // Due loads are copied out and erased before any is answered. A listener that asks for the
    // same unit again would otherwise be taken for joining the load just finished, and its new
    // request would change the list during the walk. Both steps use the same time, so they pick
    // the same loads.
    std::vector<Load> due;
    for (const Load& load : _loads) {
        if (load.due <= now) {
            due.push_back(load);
        }
    }
    std::erase_if(_loads, [now](const Load& load) { return load.due <= now; });
    for (const Load& load : due) {
        Answer(load);
    }

    // The countdown runs on unscaled time because showing an ad pauses game time. Its end does not
    // close the ad: that is left to the screen's close callback.
    if (_showing) {
        if (!_screen.FullScreenOpen()) {
            // Its interface was taken down under it (the runtime is going away): the ad is over.
            Close();
        } else if (_screen.AdvanceCountdown(Time::UnscaledDeltaTime())) {
            CountdownEnded();
        }
    }
}

void HouseAdNetwork::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    _adUnitIds = adUnitIds;
    // The flag turns true just before the event is raised, so a listener can start loading at
    // once, while a load requested right after InitializeSdk in the same frame fails as not
    // initialised.
    Post([this] {
        _initialized = true;
        _events.OnSdkInitialized.Raise();
    });
}

// House ads earn nothing, so the revenue is 0 even in the revenue-paid event.
AdInfo HouseAdNetwork::InfoFor(const std::string& adUnitId) const {
    return {adUnitId, kNetworkName, 0.0};
}

bool HouseAdNetwork::Fills() const {
    // The ends of the range are settled without a random draw; in between, a rate of 0.3 fills
    // when the draw is below 0.3.
    if (_parameters.fillRate >= 1.0f) {
        return true;
    }
    if (_parameters.fillRate <= 0.0f) {
        return false;
    }
    return Random::Value() < _parameters.fillRate;
}

bool HouseAdNetwork::IsLoading(Format format, const std::string& adUnitId) const {
    return std::any_of(_loads.begin(), _loads.end(),
                       [&](const Load& load) { return load.format == format && load.adUnitId == adUnitId; });
}

void HouseAdNetwork::Request(Format format, const std::string& adUnitId) {
    // Unit and error are captured by value, since the event is raised after the caller's arguments
    // may be gone.
    auto fail = [this, format, adUnitId](const AdErrorInfo& error) {
        Post([this, format, adUnitId, error] {
            if (format == Format::Banner) {
                _events.OnBannerLoadFailed.Raise(adUnitId, error);
            } else if (format == Format::Interstitial) {
                _events.OnInterstitialLoadFailed.Raise(adUnitId, error);
            } else {
                _events.OnRewardedLoadFailed.Raise(adUnitId, error);
            }
        });
    };
    if (!_initialized) {
        fail(kNotInitialized);
        return;
    }
    if (adUnitId.empty() || std::find(_adUnitIds.begin(), _adUnitIds.end(), adUnitId) == _adUnitIds.end()) {
        fail(kUnknownUnit);
        return;
    }
    // One request per unit at a time: a second load while one is out joins it.
    if (IsLoading(format, adUnitId)) {
        return;
    }
    const bool ready = (format == Format::Interstitial && _readyInterstitials.contains(adUnitId)) ||
                       (format == Format::Rewarded && _readyRewarded.contains(adUnitId));
    // An ad that is already waiting is reported as loaded at the next Tick, with no latency and no
    // new fill draw. Banners have no ready set and take the timed path each time.
    if (ready) {
        Post([this, format, adUnitId] {
            if (format == Format::Interstitial) {
                _events.OnInterstitialLoaded.Raise(adUnitId, InfoFor(adUnitId));
            } else {
                _events.OnRewardedLoaded.Raise(adUnitId, InfoFor(adUnitId));
            }
        });
        return;
    }
    // Whether the load fills is decided now and only reported later. Asked at 12.0 with a latency
    // of 0.5, it is answered in the first Tick at or after 12.5.
    _loads.push_back({format, adUnitId, Time::RealTimeSinceStartup() + _parameters.latency, Fills()});
}

// The load comes from Tick's own copy, so the unit name stays valid while listeners change the
// pending list. State is updated before each loaded event, so a listener already finds the ad
// ready.
void HouseAdNetwork::Answer(const Load& load) {
    const std::string& unit = load.adUnitId;
    switch (load.format) {
        case Format::Banner: {
            auto banner = _banners.find(unit);
            if (banner == _banners.end()) {
                return;  // destroyed while it loaded
            }
            if (!load.fills) {
                _events.OnBannerLoadFailed.Raise(unit, kNoFill);
                return;
            }
            banner->second.loaded = true;
            RefreshBanner(unit);
            _events.OnBannerLoaded.Raise(unit, InfoFor(unit));
            return;
        }
        case Format::Interstitial:
            if (!load.fills) {
                _events.OnInterstitialLoadFailed.Raise(unit, kNoFill);
                return;
            }
            _readyInterstitials.insert(unit);
            _events.OnInterstitialLoaded.Raise(unit, InfoFor(unit));
            return;
        case Format::Rewarded:
            if (!load.fills) {
                _events.OnRewardedLoadFailed.Raise(unit, kNoFill);
                return;
            }
            _readyRewarded.insert(unit);
            _events.OnRewardedLoaded.Raise(unit, InfoFor(unit));
            return;
    }
}

void HouseAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    // House banners always sit at the bottom centre, the only place the game asks for.
    if (_initialized && !adUnitId.empty()) {
        // An existing banner of this unit starts over. Its pending load is dropped as well, or the
        // request below would join that one instead of getting its own latency and fill.
        _banners[adUnitId] = Banner{};
        std::erase_if(_loads, [&](const Load& load) {
            return load.format == Format::Banner && load.adUnitId == adUnitId;
        });
        RefreshBanner(adUnitId);
    }
    Request(Format::Banner, adUnitId);
}

void HouseAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    auto banner = _banners.find(adUnitId);
    if (banner != _banners.end()) {
        banner->second.background = color;
        RefreshBanner(adUnitId);
    }
}

void HouseAdNetwork::ShowBanner(const std::string& adUnitId) {
    auto banner = _banners.find(adUnitId);
    if (banner != _banners.end()) {
        banner->second.visible = true;
        RefreshBanner(adUnitId);
    }
}

// Hiding keeps the loaded state, so ShowBanner brings the banner back without another load. The
// result is false when the unit has no banner.
bool HouseAdNetwork::HideBanner(const std::string& adUnitId) {
    auto banner = _banners.find(adUnitId);
    if (banner == _banners.end()) {
        return false;
    }
    banner->second.visible = false;
    RefreshBanner(adUnitId);
    return true;
}

bool HouseAdNetwork::DestroyBanner(const std::string& adUnitId) {
    if (_banners.erase(adUnitId) == 0) {
        return false;
    }
    _screen.RemoveBanner(adUnitId);
    // A load that Tick has already taken out of the list is not found here; Answer drops it when
    // it sees that the banner is gone.
    std::erase_if(
        _loads, [&](const Load& load) { return load.format == Format::Banner && load.adUnitId == adUnitId; });
    return true;
}

// The banner must exist, as at() throws for an unknown unit. It is drawn only when both loaded and
// visible, so ShowBanner may come before the load is answered and the banner appears once it is.
void HouseAdNetwork::RefreshBanner(const std::string& adUnitId) {
    const Banner& banner = _banners.at(adUnitId);
    _screen.SetBanner(adUnitId, banner.loaded && banner.visible, banner.background, _parameters.bannerHeight);
}

void HouseAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    Request(Format::Interstitial, adUnitId);
}

void HouseAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    Request(Format::Rewarded, adUnitId);
}

// Nothing is ready while a full-screen ad of either kind is showing, though loaded ads keep their
// place in the set.
bool HouseAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    return !_showing && _readyInterstitials.contains(adUnitId);
}

bool HouseAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    return !_showing && _readyRewarded.contains(adUnitId);
}

void HouseAdNetwork::ShowInterstitial(const std::string& adUnitId) {
    if (!IsInterstitialReady(adUnitId)) {
        // The reason is fixed at the time of the call, because the other ad may have closed by the
        // time the event is raised.
        const AdErrorInfo error = _showing ? kAlreadyShowing : kNotReady;
        Post([this, adUnitId, error] {
            _events.OnInterstitialDisplayFailed.Raise(adUnitId, error, InfoFor(adUnitId));
        });
        return;
    }
    // One load pays for one showing; the unit must be loaded again before the next.
    _readyInterstitials.erase(adUnitId);
    Show(Format::Interstitial, adUnitId);
}

void HouseAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    if (!IsRewardedAdReady(adUnitId)) {
        const AdErrorInfo error = _showing ? kAlreadyShowing : kNotReady;
        Post([this, adUnitId, error] {
            _events.OnRewardedDisplayFailed.Raise(adUnitId, error, InfoFor(adUnitId));
        });
        return;
    }
    _readyRewarded.erase(adUnitId);
    Show(Format::Rewarded, adUnitId);
}

void HouseAdNetwork::Show(Format format, const std::string& adUnitId) {
    // On a phone the ad takes the screen and the game stops; here the game's time stops instead.
    _showing = Showing{format, adUnitId, TimePause::Begin()};
    const bool rewarded = format == Format::Rewarded;
    // A click is posted so that its listeners run in Tick, while closing acts at once and posts
    // only its event.
    _screen.OpenFullScreen(
        rewarded ? HouseAdScreen::FullScreenKind::Rewarded : HouseAdScreen::FullScreenKind::Interstitial,
        rewarded ? _parameters.rewardedSeconds : _parameters.interstitialSeconds,
        [this, rewarded, adUnitId] {
            Post([this, rewarded, adUnitId] {
                if (rewarded) {
                    _events.OnRewardedClicked.Raise(adUnitId, InfoFor(adUnitId));
                } else {
                    _events.OnInterstitialClicked.Raise(adUnitId, InfoFor(adUnitId));
                }
            });
        },
        [this] { Close(); });
    // Posted at opening, ahead of the hidden event that a later Close posts. A rewarded ad also
    // reports revenue here, after the displayed event.
    Post([this, rewarded, adUnitId] {
        if (rewarded) {
            _events.OnRewardedDisplayed.Raise(adUnitId, InfoFor(adUnitId));
            _events.OnRewardedRevenuePaid.Raise(adUnitId, InfoFor(adUnitId));
        } else {
            _events.OnInterstitialDisplayed.Raise(adUnitId, InfoFor(adUnitId));
        }
    });
}

// Raised straight from Tick while the ad is still open, so the reward reaches listeners before the
// hidden event. An ad closed before its countdown ends gives none.
void HouseAdNetwork::CountdownEnded() {
    // Watched to the end: only now is the reward earned.
    if (_showing && _showing->format == Format::Rewarded) {
        _events.OnRewardedReceivedReward.Raise(_showing->adUnitId, kReward, InfoFor(_showing->adUnitId));
    }
}

void HouseAdNetwork::Close() {
    // Both Tick and the screen's callback can lead here. Since the showing state is emptied before
    // the screen is closed, a repeated call returns here and posts no second hidden event.
    if (!_showing) {
        return;
    }
    // Copied out because the reset below destroys them and the posted event still needs them.
    const Format format = _showing->format;
    const std::string unit = _showing->adUnitId;
    _showing.reset();  // gives the game its time back
    _screen.CloseFullScreen();
    Post([this, format, unit] {
        if (format == Format::Rewarded) {
            _events.OnRewardedHidden.Raise(unit, InfoFor(unit));
        } else {
            _events.OnInterstitialHidden.Raise(unit, InfoFor(unit));
        }
    });
}

}  // namespace Engine
