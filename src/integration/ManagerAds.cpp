/*
 * Runs the game's ads through one network: it starts the network, loads each format, reloads after
 * use or failure, and decides when an interstitial may interrupt play. The operations are static
 * and share one AdsState, while the single live component only supplies frames and holds the
 * scheduled retries. Init has to come first: the network's initialised event then triggers the
 * loads, and until it arrives the load and show calls return without effect. Afterwards the
 * network's events drive the cycle, and the game's calls feed the timers and counters that gate
 * interstitials, coffee breaks and partner pings.
 */
#include "integration/ManagerAds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/DeviceIdentity.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "integration/CoffeeBreak.h"
#include "integration/ManagerSave.h"
#include "integration/Settings.h"

namespace {
// Keeps the device id this game reports apart from any other program's on the same machine.
constexpr const char* kDeviceIdSalt = "domino-all-fives:";
constexpr const char* kCoffeeBeforeGameStart = "Coffee Break Appelé avant le Game Start";
// The two names are the keys under which retries are scheduled and looked up, so they must differ
// for each format to keep a retry of its own.
constexpr const char* kRetryInterstitial = "LoadInterstitial";
constexpr const char* kRetryRewarded = "LoadRewardedAd";
constexpr int kMaximumRetryExponent = 6;
constexpr std::int32_t kCoffeeBreakActions = 7;
constexpr std::int32_t kPopupActions = 2;
constexpr float kPopupPingSeconds = 30.0f;
constexpr Engine::Color kRestrictedBannerColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color kUnrestrictedBannerColor{1.0f, 1.0f, 1.0f, 1.0f};

// The ad units of the configuration; all empty (every format off) when house ads are switched off.
struct Units {
    std::string banner, inter, rewarded, bannerLimit, interLimit, rewardedLimit;
};
Units ConfiguredUnits() {
    const Settings* settings = Settings::Instance();
    if (settings == nullptr || !settings->HouseAds()) {
        return {};
    }
    // The values fill the struct by position, so their order must match the field order: the three
    // unrestricted units, then the three restricted ones.
    return {settings->MaxBANNER_ID(),       settings->MaxINTER_ID(),       settings->MaxRW_ID(),
            settings->MaxBANNER_LIMIT_ID(), settings->MaxINTER_LIMIT_ID(), settings->MaxRW_LIMIT_ID()};
}
}  // namespace

// The state hangs on the current runtime, not on the component, so timers, flags and the chosen
// waterfall outlive a manager that Init replaces.
AdsState& ManagerAds::State() {
    return Engine::Runtime::Current().Extension<AdsState>();
}

bool ManagerAds::IsSdkInitialized() {
    return State().sdkInitialized;
}

ManagerAds* ManagerAds::Instance() {
    AdsState& state = State();
    // The token is tested first because the pointer may only be followed while the component
    // lives. A manager whose node is already marked destroyed counts as gone too, and the stale
    // pointer is cleared on the way.
    if (state.instance != nullptr &&
        (state.instanceAlive.expired() || state.instance->GetNode()->IsDestroyed())) {
        state.instance = nullptr;
    }
    return state.instance;
}

Engine::IAdNetwork& ManagerAds::Network() {
    return Engine::HouseAdNetwork::Current();
}

bool ManagerAds::NetworkReady() {
    return State().sdkInitialized && Instance() != nullptr;
}

std::string ManagerAds::BannerUnit() {
    const Units units = ConfiguredUnits();
    // The unit is worked out afresh on each call, so a changed waterfall flag takes effect at the
    // very next load or show.
    return State().isLimit ? units.bannerLimit : units.banner;
}

std::string ManagerAds::InterstitialUnit() {
    const Units units = ConfiguredUnits();
    return State().isLimit ? units.interLimit : units.inter;
}

std::string ManagerAds::RewardedUnit() {
    const Units units = ConfiguredUnits();
    return State().isLimit ? units.rewardedLimit : units.rewarded;
}

int ManagerAds::AdsTimer() {
    return Settings::Current().adsTimer;
}

bool ManagerAds::IsPartnerPlayer() {
    // An unset callback means the player is not treated as a partner player, which keeps coffee
    // breaks and partner pings from the popup counter off.
    return State().partnerIsRaveloTime && State().partnerIsRaveloTime();
}

void ManagerAds::PingPartner() {
    if (State().partnerCallApi) {
        State().partnerCallApi();
    }
}

// --- Start ------------------------------------------------------------------------------------------

void ManagerAds::Init(bool _userConsent) {
    if (ManagerAds* old = Instance()) {
        // Its retries die with it: the new manager loads everything again once the network answers.
        old->CancelInvoke();
        Engine::Node::Destroy(old->GetNode());
    }
    State().instance = nullptr;
    // An existing parent is reused, so repeated calls do not pile up "Managers" objects. One
    // created here is kept through scene changes, and the manager below it with it.
    Engine::Node* managers = Engine::Node::Find(kParentName);
    if (managers == nullptr) {
        managers = Engine::Node::Create(kParentName);
        managers->DontDestroyOnLoad();
    }
    Engine::Node* node = Engine::Node::Create(kObjectName, managers);
    State().instance = node->AddComponent<ManagerAds>();
    State().instanceAlive = State().instance->AliveToken();

    // Only the interstitial gate starts over. The game-started flag, the waterfall and the popup
    // counter keep their values through a restart.
    State().ActionCount = 0;
    State().interTimer = 0.0f;

    const AppSettings& values = Settings::Current();
    auto& house = Engine::HouseAdNetwork::Current();
    // Works on a copy of the current parameters and writes it back, so settings not named here
    // keep their values.
    Engine::HouseAdParameters parameters = house.Parameters();
    parameters.fillRate = values.houseAdFillRate;
    parameters.latency = values.houseAdLatency;
    parameters.bannerText = "<b>Domino</b>  All Fives, one more game?";
    parameters.interstitialText =
        "<b>Domino</b><br><br>Enjoying All Fives?<br><size=48>Play another game and "
        "chase a domino to clear your hand.</size>";
    parameters.rewardedText =
        "<b>Domino</b><br><br>Thanks for watching!<br><size=48>Your reward arrives when "
        "the countdown ends.</size>";
    house.Parameters(parameters);

    Engine::IAdNetwork& network = Network();
    network.SetSdkKey(values.maxSdkKey);
    const std::string partnerId = ManagerSave::RaveloTimeID();
    // An id of "-1" stands for no partner id; the salted device id is used then.
    const std::string userId =
        partnerId != "-1" ? partnerId : Engine::DeviceIdentity::UniqueIdentifier(kDeviceIdSalt);
    // The id itself is never logged: it names the player or this machine.
    Engine::Log::Info(partnerId != "-1" ? "USER ID: the reward partner's id" : "USER ID: this install's id");
    network.SetUserId(userId);
    network.SetHasUserConsent(_userConsent);
    // Consent, user id and handlers are all in place before InitializeSdk, so an event raised
    // during that call already finds its handler.
    RegisterHandlers(network);
    const Units units = ConfiguredUnits();
    // Units of both waterfalls are handed over at once, so switching between them later needs no
    // second initialisation.
    network.InitializeSdk({units.banner, units.inter, units.rewarded, units.bannerLimit, units.interLimit,
                           units.rewardedLimit});
}

// Adds the handlers once per network, told apart by its lifetime token. They capture nothing and
// go through State and Instance, so they go on working when Init replaces the manager; adding them
// twice would run each reaction twice, such as two pings for one interstitial.
void ManagerAds::RegisterHandlers(Engine::IAdNetwork& network) {
    Engine::AdNetworkEvents& events = network.Events();
    const auto registered = State().handlersRegisteredOn.lock();
    if (registered != nullptr && registered == events.lifetime) {
        return;  // a repeated Init keeps the handlers already registered with this network
    }
    if (registered != events.lifetime) {
        State().sdkInitialized = false;  // a network we have not heard from yet
    }
    State().handlersRegisteredOn = events.lifetime;
    using Engine::AdErrorInfo;
    using Engine::AdInfo;
    using Engine::AdReward;
    using Unit = std::string;

    events.OnSdkInitialized.Add([] { OnSdkInitialized(); });

    // LoadBanner only creates the banner; this event is what puts it on screen.
    events.OnBannerLoaded.Add([](const Unit&, const AdInfo&) { ShowBanner(); });
    events.OnBannerLoadFailed.Add([](const Unit&, const AdErrorInfo&) {});
    events.OnBannerClicked.Add([](const Unit&, const AdInfo&) {});
    events.OnBannerRevenuePaid.Add([](const Unit&, const AdInfo&) {});
    events.OnBannerExpanded.Add([](const Unit&, const AdInfo&) {});
    events.OnBannerCollapsed.Add([](const Unit&, const AdInfo&) {});

    events.OnInterstitialLoaded.Add([](const Unit&, const AdInfo&) { State().retryAttempt = 0; });
    events.OnInterstitialLoadFailed.Add(
        [](const Unit&, const AdErrorInfo&) { OnLoadFailed(Format::Interstitial); });
    events.OnInterstitialDisplayed.Add([](const Unit&, const AdInfo&) { PingPartner(); });
    events.OnInterstitialClicked.Add([](const Unit&, const AdInfo&) {});
    // A closed interstitial is used up, so the next one is requested at once to be ready when the
    // timer allows it. A failed display is handled alike.
    events.OnInterstitialHidden.Add([](const Unit&, const AdInfo&) { LoadInterstitial(); });
    events.OnInterstitialDisplayFailed.Add(
        [](const Unit&, const AdErrorInfo&, const AdInfo&) { LoadInterstitial(); });

    events.OnRewardedLoaded.Add([](const Unit&, const AdInfo&) { State().retryAttempt = 0; });
    events.OnRewardedLoadFailed.Add([](const Unit&, const AdErrorInfo&) { OnLoadFailed(Format::Rewarded); });
    events.OnRewardedDisplayed.Add([](const Unit&, const AdInfo&) {});
    events.OnRewardedClicked.Add([](const Unit&, const AdInfo&) {});
    events.OnRewardedRevenuePaid.Add([](const Unit&, const AdInfo&) {});
    // The ad that was to pay the pending action is gone: the action must not run on a later one.
    events.OnRewardedHidden.Add([](const Unit&, const AdInfo&) {
        State().rewardedAction = nullptr;
        LoadRewardedAd();
    });
    events.OnRewardedDisplayFailed.Add([](const Unit&, const AdErrorInfo&, const AdInfo&) {
        State().rewardedAction = nullptr;
        LoadRewardedAd();
    });
    events.OnRewardedReceivedReward.Add([](const Unit&, const AdReward&, const AdInfo&) {
        // The action is moved out and the slot cleared before it runs, so an action that itself
        // starts another rewarded ad does not have its new entry wiped, and a second reward event
        // cannot run it again. The reward has to arrive before the hidden event, which clears the
        // slot.
        if (State().rewardedAction) {
            auto action = std::move(State().rewardedAction);
            State().rewardedAction = nullptr;
            action();
        }
        PingPartner();
    });
}

void ManagerAds::OnSdkInitialized() {
    // Must be set before the loads below, since each of them checks NetworkReady and would
    // otherwise return.
    State().sdkInitialized = true;
    if (Instance() == nullptr) {
        return;
    }
    LoadBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

// Schedules another load after a growing delay. The attempt counter is shared by interstitials and
// rewarded ads, and a successful load of either sets it back to zero.
void ManagerAds::OnLoadFailed(Format format) {
    ++State().retryAttempt;
    ManagerAds* live = Instance();
    if (live == nullptr) {
        return;
    }
    const char* name = format == Format::Interstitial ? kRetryInterstitial : kRetryRewarded;
    // One retry waiting per format: a failure while one waits must not start a second chain.
    if (live->IsInvoking(name)) {
        return;
    }
    // The delay doubles with each counted failure: 2 seconds after the first, 4 after the second,
    // 8 after the third. The exponent stops at 6, so from the sixth on it stays at 64 seconds.
    const float delay =
        std::pow(2.0f, static_cast<float>(std::min(kMaximumRetryExponent, State().retryAttempt)));
    if (format == Format::Interstitial) {
        live->Invoke(name, delay, [] { LoadInterstitial(); });
    } else {
        live->Invoke(name, delay, [] { LoadRewardedAd(); });
    }
}

// Tells whether a format has a unit and logs its absence once per format and run. The note is not
// repeated when the other waterfall lacks that unit as well, nor on later load attempts.
bool ManagerAds::UnitIsOn(Format format, const std::string& unit) {
    if (!unit.empty()) {
        return true;
    }
    bool& logged = format == Format::Banner         ? State().bannerOffLogged
                   : format == Format::Interstitial ? State().interOffLogged
                                                    : State().rewardedOffLogged;
    if (!logged) {
        logged = true;
        Engine::Log::Info(format == Format::Banner         ? "WATERFALL: NO BANNER AD UNIT, BANNERS OFF"
                          : format == Format::Interstitial ? "WATERFALL: NO INTER AD UNIT, INTERSTITIALS OFF"
                                                           : "WATERFALL: NO RW AD UNIT, REWARDED ADS OFF");
    }
    return false;
}

// --- Formats ----------------------------------------------------------------------------------------

void ManagerAds::LoadBanner() {
    if (!NetworkReady()) {
        return;
    }
    const std::string unit = BannerUnit();
    if (!UnitIsOn(Format::Banner, unit)) {
        return;
    }
    Engine::IAdNetwork& network = Network();
    // Both branches create the same bottom banner; they differ in the log line and in the
    // background, grey for restricted and white for unrestricted.
    if (State().isLimit) {
        Engine::Log::Info("WATERFALL: LOADING RESTRICTED BANNER");
        network.CreateBanner(unit, Engine::BannerPosition::BottomCenter);
        network.SetBannerBackgroundColor(unit, kRestrictedBannerColor);
    } else {
        Engine::Log::Info("WATERFALL: LOADING UNRESTRICTED BANNER");
        network.CreateBanner(unit, Engine::BannerPosition::BottomCenter);
        network.SetBannerBackgroundColor(unit, kUnrestrictedBannerColor);
    }
}

void ManagerAds::ShowBanner() {
    if (!NetworkReady()) {
        return;
    }
    // Takes the unit in force now, not the one the loaded event named, so a late event from the
    // other waterfall does not bring its banner back.
    const std::string unit = BannerUnit();
    if (unit.empty()) {
        return;
    }
    Engine::Log::Info(State().isLimit ? "WATERFALL: SHOWING RESTRICTED BANNER"
                                      : "WATERFALL: SHOWING UNRESTRICTED BANNER");
    Network().ShowBanner(unit);
}

void ManagerAds::DestroyBanner() {
    if (!NetworkReady()) {
        return;
    }
    const Units units = ConfiguredUnits();
    Engine::IAdNetwork& network = Network();
    // Both go, whichever waterfall is in force; a banner that is not there is no error worth a word.
    for (const std::string* unit : {&units.bannerLimit, &units.banner}) {
        if (!unit->empty()) {
            (void)network.HideBanner(*unit);
            (void)network.DestroyBanner(*unit);
        }
    }
}

void ManagerAds::LoadInterstitial() {
    if (!NetworkReady()) {
        return;
    }
    const std::string unit = InterstitialUnit();
    if (!UnitIsOn(Format::Interstitial, unit)) {
        return;
    }
    Engine::Log::Info(State().isLimit ? "WATERFALL: LOADING RESTRICTED INTER AD"
                                      : "WATERFALL: LOADING UNRESTRICTED INTER AD");
    Network().LoadInterstitial(unit);
}

void ManagerAds::LoadRewardedAd() {
    if (!NetworkReady()) {
        return;
    }
    const std::string unit = RewardedUnit();
    if (!UnitIsOn(Format::Rewarded, unit)) {
        return;
    }
    Engine::Log::Info(State().isLimit ? "WATERFALL: LOADING RESTRICTED RW AD"
                                      : "WATERFALL: LOADING UNRESTRICTED RW AD");
    Network().LoadRewardedAd(unit);
}

void ManagerAds::ShowInterstitial() {
    if (!NetworkReady()) {
        return;
    }
    const std::string unit = InterstitialUnit();
    if (unit.empty() || !Network().IsInterstitialReady(unit)) {
        return;  // the timers keep running; the next call tries again
    }
    Engine::Log::Info(State().isLimit ? "WATERFALL: DISPLAY RESTRICTED INTER AD"
                                      : "WATERFALL: DISPLAY UNRESTRICTED INTER AD");
    // Counting restarts when the show is requested, and only once an ad is known to be ready.
    // Without one the timer stays past its limit, so the next call can try again straight away.
    ResetAdValues();
    Network().ShowInterstitial(unit);
}

bool ManagerAds::ShowRewardedAd(std::function<void()> _onSucceedAction) {
    if (!NetworkReady()) {
        return false;
    }
    const std::string unit = RewardedUnit();
    if (unit.empty() || !Network().IsRewardedAdReady(unit)) {
        return false;
    }
    // Stored only after the readiness checks, so a refused call leaves no action behind, and
    // before the show, so that the reward event finds it.
    State().rewardedAction = std::move(_onSucceedAction);
    Engine::Log::Info(State().isLimit ? "WATERFALL: DISPLAY RESTRICTED RW AD"
                                      : "WATERFALL: DISPLAY UNRESTRICTED RW AD");
    // A rewarded ad resets the interstitial gate as well, so watching one also postpones the next
    // interstitial.
    ResetAdValues();
    Network().ShowRewardedAd(unit);
    return true;
}

// --- Waterfall --------------------------------------------------------------------------------------

void ManagerAds::SetRestrictedWaterfall() {
    Engine::Log::Info("WATERFALL : RESTRICTED = TRUE");
    // The flag has to change before SwitchWaterfall, whose loads read it to pick their units.
    State().isLimit = true;
    SwitchWaterfall();
}

void ManagerAds::UnRestrictWaterFall() {
    Engine::Log::Info("WATERFALL : RESTRICTED = FALSE");
    State().isLimit = false;
    SwitchWaterfall();
}

void ManagerAds::SwitchWaterfall() {
    // During the boot the switch comes before the network is started: the flag is all it sets, and the
    // first loads after initialisation already use the right units.
    if (!NetworkReady()) {
        return;
    }
    // The flag has already changed here, so the old banner can no longer be found through
    // BannerUnit; DestroyBanner therefore removes the banners of both sets before the new one is
    // created.
    DestroyBanner();
    LoadBanner();
    LoadInterstitial();
    LoadRewardedAd();
}

// --- Timers and gates -------------------------------------------------------------------------------

void ManagerAds::UpdateTimer() {
    const float delta = Engine::Time::DeltaTime();
    // The ping timer runs from the first frame, while the interstitial timer waits for GameStart,
    // so time spent before play does not count towards an ad.
    State().apiTimer += delta;
    if (State().isGameStarted) {
        State().interTimer += delta;
    }
}

void ManagerAds::ResetAdValues() {
    State().interTimer = 0.0f;
    State().ActionCount = 0;
}

// The first call starts the interstitial timer from zero. A later call takes the configured delay
// off the time already gathered, never going below zero: with a delay of 30, a timer at 50 drops
// to 20 and one at 10 drops to 0.
void ManagerAds::GameStart() {
    if (!State().isGameStarted) {
        State().interTimer = 0.0f;
    }
    State().isGameStarted = true;
    State().ActionCount = 0;
    State().interTimer = std::max(State().interTimer - State().delayGameStart, 0.0f);
}

// A call before the game has started only starts it and shows nothing. After that an interstitial
// needs at least AdsTimer seconds on the timer and a ready ad.
void ManagerAds::TryShowInterstitial() {
    if (!State().isGameStarted) {
        Engine::Log::Info(kCoffeeBeforeGameStart);
        GameStart();
        return;
    }
    if (State().interTimer >= static_cast<float>(AdsTimer())) {
        ShowInterstitial();
    }
}

// The popup check comes first and keeps its own counter, so it counts this action even when the
// coffee break is ruled out below.
void ManagerAds::TryShowCoffeeBreak() {
    TryShowPopup();
    if (!IsPartnerPlayer()) {
        return;
    }
    if (!State().isGameStarted) {
        Engine::Log::Info(kCoffeeBeforeGameStart);
        GameStart();
        return;
    }
    // The call that starts the game returns above and is not counted, so the seventh action after
    // it is the first that can bring a break. The count is not reset here: if the timer or the ad
    // is not ready at seven, the eighth action tries again.
    ++State().ActionCount;
    if (State().ActionCount < kCoffeeBreakActions) {
        return;
    }
    if (State().interTimer < static_cast<float>(AdsTimer()) || !NetworkReady()) {
        return;
    }
    // Checked before the break begins, so that the game is not paused behind the panel when there
    // is no interstitial to show.
    const std::string unit = InterstitialUnit();
    if (unit.empty() || !Network().IsInterstitialReady(unit)) {
        return;
    }
    Engine::Log::Info(State().isLimit ? "WATERFALL: CALL COFFEE RESTRICTED"
                                      : "WATERFALL: CALL COFFEE UNRESTRICTED");
    CoffeeBreak::CallCoffeeBreak();
}

void ManagerAds::TryShowPopup() {
    if (!IsPartnerPlayer()) {
        return;
    }
    ++State().popupActionCount;
    // Both limits must be met. Two actions within 10 seconds send nothing; a third at 31 seconds
    // does, and then both counters start again from zero.
    if (State().popupActionCount >= kPopupActions && State().apiTimer >= kPopupPingSeconds) {
        PingPartner();
        State().popupActionCount = 0;
        State().apiTimer = 0.0f;
    }
}

// --- Frames -----------------------------------------------------------------------------------------

void ManagerAds::Update() {
    // The timers are shared, so a replaced manager that still receives a frame must not add the
    // same time a second time.
    if (this == Instance()) {
        UpdateTimer();
    }
}

void ManagerAds::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || this != Instance()) {
        return;
    }
    // The first gain of focus is only remembered; later ones count as a resume, which just writes
    // a log line and shows no ad.
    if (!State().isFirstFocus) {
        State().isFirstFocus = true;
        return;
    }
    Engine::Log::Info("Ads On App Resume: False");
}

void ManagerAds::OnDestroy() {
    // A replaced manager may be destroyed after its successor is registered, so it clears the
    // pointer only when that still points to itself.
    if (State().instance == this) {
        State().instance = nullptr;
    }
}
