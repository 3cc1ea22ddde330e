/*
 * Drives the ad manager against the house ad network on a stepped clock and checks loads and
 * retries, the switch between the unrestricted and the restricted units, and the gates that decide
 * when an ad or a partner ping is due. A test picks its settings, calls Init, steps a few frames
 * so that the first loads are answered, and then reads State(), the network and the log. Many
 * checks count log lines, so their wording is part of what is tested. The timers run on game time,
 * which stands still under a full-screen ad, so the seconds spent waiting to close one do not
 * count towards the gates.
 */
#include "integration/ManagerAds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/Image.h"
#include "integration/CoffeeBreak.h"
#include "integration/ManagerSave.h"
#include "support/AdsFixture.h"

namespace {

// The manager writes one such line per load, so counting them counts the attempts.
constexpr const char* kLoadInter = "WATERFALL: LOADING UNRESTRICTED INTER AD";
constexpr const char* kLoadRewarded = "WATERFALL: LOADING UNRESTRICTED RW AD";
constexpr const char* kBeforeGameStart = "Coffee Break Appelé avant le Game Start";

class ManagerAdsTest : public AdsFixture {
protected:
    // Starts the manager and lets the network answer its first loads.
    void Start(bool consent = false) {
        ManagerAds::Init(consent);
        StepFrames(3);
    }
    // Game time at which each new copy of `line` appeared, stepping frames of 0.05 s for `seconds`.
    std::vector<double> TimesOf(const std::string& line, double seconds) {
        std::vector<double> times;
        // Copies already in the log are skipped, so only loads from now on are timed. Should two
        // copies appear in one frame, the inner loop records the same time twice, and the result
        // still has one entry per load.
        int seen = Count(line);
        const int frames = static_cast<int>(seconds / 0.05);
        for (int i = 0; i < frames; ++i) {
            StepFrame(0.05);
            for (int now = Count(line); seen < now; ++seen) {
                times.push_back(Engine::Time::GameTime());
            }
        }
        return times;
    }
    static std::vector<double> Gaps(const std::vector<double>& times) {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) {
            // Loads are seen at frame ends, so a measured gap can be off by a frame; rounding to
            // whole seconds removes that. Fewer than two times give an empty list.
            gaps.push_back(std::round(times[i] - times[i - 1]));
        }
        return gaps;
    }
    // No ad ever fills, and there is no rewarded unit: only the interstitial and banner loads retry.
    static AppSettings NothingFillsAndNoRewardedUnit() {
        AppSettings values = HouseSettings();
        // Both rewarded units are cleared. Interstitials and rewarded ads share a failure counter,
        // so a failing rewarded load would push up the delays that these tests measure for the
        // interstitial.
        values.maxRW_ID = values.maxRW_LIMIT_ID = "";
        values.houseAdFillRate = 0.0f;
        return values;
    }
    void ShowAndClose() {
        ManagerAds::ShowInterstitial();
        StepSeconds(5.2);
        PressClose();
    }
};

TEST_F(ManagerAdsTest, InitStartsTheNetworkWithItsKeyTheUserAndTheConsentThenLoadsAndShowsTheBanner) {
    ManagerAds::Init(true);
    EXPECT_TRUE(LogContains("USER ID: this install's id"));
    Engine::HouseAdNetwork& network = Network();
    EXPECT_EQ(network.SdkKey(), "house-key");
    EXPECT_EQ(network.UserId(), "device-1");
    EXPECT_TRUE(network.HasUserConsent());
    // The list is compared in order: the three unrestricted units first, then the three restricted
    // ones.
    EXPECT_EQ(network.AdUnitIds(), (std::vector<std::string>{"banner", "inter", "rewarded", "banner-limit",
                                                             "inter-limit", "rewarded-limit"}));
    Engine::Node* managers = Engine::Node::Find(ManagerAds::kParentName);
    ASSERT_NE(managers, nullptr);
    EXPECT_EQ(managers->FindChild(ManagerAds::kObjectName), ManagerAds::Instance()->GetNode());

    StepFrames(3);
    const std::vector<std::string> expected{"USER ID: this install's id",
                                            "WATERFALL: LOADING UNRESTRICTED BANNER", kLoadInter,
                                            kLoadRewarded, "WATERFALL: SHOWING UNRESTRICTED BANNER"};
    std::vector<std::string> lines = LogLines();
    // Lines of the save store are taken out so that the exact comparison covers the ads' own lines
    // and their order.
    std::erase_if(lines, [](const std::string& line) { return line.rfind("ManagerSave", 0) == 0; });
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(network.VisibleBannerHeight(), 150.0f);
    EXPECT_TRUE(network.IsInterstitialReady("inter"));
    EXPECT_TRUE(network.IsRewardedAdReady("rewarded"));
}

TEST_F(ManagerAdsTest, APlayerWithAPartnerIdIsKnownToTheNetworkByThatId) {
    // The partner id must be stored before Init, which picks the user id for the network.
    ManagerSave::RaveloTimeID("P42");
    ManagerAds::Init(false);
    EXPECT_TRUE(LogContains("USER ID: the reward partner's id"));
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("P42"), std::string::npos) << "the log names nobody: " << line;
    }
    EXPECT_EQ(Network().UserId(), "P42");
    EXPECT_FALSE(Network().HasUserConsent());
}

TEST_F(ManagerAdsTest, FailedLoadsRetryAfterDoublingDelaysCappedAt64AndASuccessStartsAgainAt2) {
    UseSettings(NothingFillsAndNoRewardedUnit());
    ManagerAds::Init(false);
    // Counted from the first load, attempts come at 0, 2, 6, 14, 30, 62, 126 and 190 s. The ninth
    // would come at 254 s, after the 240 s watched here. Eight failed loads therefore leave seven
    // gaps and a counter of 8.
    const std::vector<double> times = TimesOf(kLoadInter, 240.0);
    EXPECT_EQ(Gaps(times), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_EQ(ManagerAds::State().retryAttempt, 8);

    // The next attempt fills: the counter starts again, and the failure after the ad is retried in 2 s.
    SetFill(1.0f);
    // Slightly more than the longest delay, so the waiting retry is sure to come due, find an ad
    // and set the counter back to 0.
    StepSeconds(64.5, 0.05);
    EXPECT_EQ(ManagerAds::State().retryAttempt, 0);
    SetFill(0.0f);
    // Closing the ad loads the next one, which fails again and raises the counter from 0 to 1. The
    // retry is then due after 2 s: nothing yet at 1.8 s, one load by 2.2 s.
    ManagerAds::ShowInterstitial();
    StepSeconds(5.2);
    PressClose();
    EXPECT_EQ(ManagerAds::State().retryAttempt, 1);
    const int loads = Count(kLoadInter);
    StepSeconds(1.8, 0.05);
    EXPECT_EQ(Count(kLoadInter), loads);
    StepSeconds(0.4, 0.05);
    EXPECT_EQ(Count(kLoadInter), loads + 1);
}

TEST_F(ManagerAdsTest, InterstitialsAndRewardedAdsShareOneFailureCounter) {
    AppSettings values = HouseSettings();
    values.houseAdFillRate = 0.0f;
    UseSettings(values);
    ManagerAds::Init(false);
    StepFrames(3);  // both first loads fail: 2 s for the interstitial, 4 s for the rewarded ad
    EXPECT_EQ(ManagerAds::State().retryAttempt, 2);
    const double start = Engine::Time::GameTime();
    const std::vector<double> rewarded = TimesOf(kLoadRewarded, 4.5);
    // The rewarded failure was the second on the shared counter and so waits 4 s. With a counter
    // of its own it would have been retried after 2 s, and again within the 4.5 s watched.
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_NEAR(rewarded[0] - start, 4.0, 0.15);
}

TEST_F(ManagerAdsTest, AFailureWhileARetryWaitsDoesNotStartASecondChain) {
    UseSettings(NothingFillsAndNoRewardedUnit());
    ManagerAds::Init(false);
    StepFrames(3);  // first failure: one retry in 2 s
    // These three loads fail while the first retry is still waiting. They raise the counter from 1
    // to 4 but must not schedule retries of their own, or several chains would run side by side.
    for (int i = 0; i < 3; ++i) {
        ManagerAds::LoadInterstitial();  // as a display failure or a waterfall switch would
        StepFrame();
    }
    EXPECT_TRUE(ManagerAds::Instance()->IsInvoking("LoadInterstitial"));
    EXPECT_EQ(ManagerAds::State().retryAttempt, 4) << "every failure still counts";
    // One retry at the 2 s first scheduled, then nothing for the 32 s the fifth failure asks for.
    EXPECT_EQ(TimesOf(kLoadInter, 30.0).size(), 1u);
}

TEST_F(ManagerAdsTest, AFormatWithoutAnAdUnitIsOffSaidOnceAndNeverAsked) {
    AppSettings values = HouseSettings();
    // Clearing the unrestricted unit alone would leave the restricted one in use, so both go to
    // switch a format off.
    values.maxRW_ID = values.maxRW_LIMIT_ID = "";
    values.maxBANNER_ID = values.maxBANNER_LIMIT_ID = "";
    UseSettings(values);
    Start();
    for (int i = 0; i < 3; ++i) {
        ManagerAds::LoadRewardedAd();
        ManagerAds::LoadBanner();
        EXPECT_FALSE(ManagerAds::ShowRewardedAd([] {}));
        StepFrames(2);
    }
    ManagerAds::SetRestrictedWaterfall();
    // 100 s is longer than the 64 s cap on retry delays, so a retry wrongly scheduled for a
    // missing unit would have shown up by now. The counter stays at 0, because a missing unit is
    // not a failed load.
    StepSeconds(100.0, 0.5);
    EXPECT_EQ(Count("WATERFALL: NO RW AD UNIT, REWARDED ADS OFF"), 1);
    EXPECT_EQ(Count("WATERFALL: NO BANNER AD UNIT, BANNERS OFF"), 1);
    EXPECT_EQ(Count(kLoadRewarded) + Count("WATERFALL: LOADING RESTRICTED RW AD"), 0);
    EXPECT_EQ(Network().VisibleBannerHeight(), 0.0f);
    EXPECT_EQ(ManagerAds::State().retryAttempt, 0);
}

TEST_F(ManagerAdsTest, HouseAdsSwitchedOffInTheSettingsShowNothing) {
    AppSettings values = HouseSettings();
    values.houseAds = false;
    UseSettings(values);
    Start();
    ManagerAds::ShowInterstitial();
    StepFrames(2);
    EXPECT_FALSE(Network().IsShowingFullScreenAd());
    EXPECT_EQ(Network().VisibleBannerHeight(), 0.0f);
    EXPECT_TRUE(LogContains("WATERFALL: NO INTER AD UNIT, INTERSTITIALS OFF"));
}

TEST_F(ManagerAdsTest, CallsBeforeInitOnlySetTheFlagAndTheFirstLoadsThenUseTheRightUnits) {
    ManagerAds::SetRestrictedWaterfall();
    ManagerAds::ShowInterstitial();
    EXPECT_FALSE(ManagerAds::ShowRewardedAd([] {}));
    ManagerAds::LoadBanner();
    ManagerAds::DestroyBanner();
    EXPECT_TRUE(ManagerAds::State().isLimit);
    // The whole log is compared, so the four calls after the switch must not only do nothing but
    // also say nothing.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"WATERFALL : RESTRICTED = TRUE"});
    EXPECT_EQ(runtime->FindExtension<Engine::HouseAdNetwork>(), nullptr) << "the network was touched";

    // Init honours the flag set before it, so the first loads already ask for the restricted
    // units.
    Start();
    EXPECT_TRUE(LogContains("WATERFALL: LOADING RESTRICTED BANNER"));
    EXPECT_TRUE(LogContains("WATERFALL: LOADING RESTRICTED INTER AD"));
    EXPECT_TRUE(LogContains("WATERFALL: SHOWING RESTRICTED BANNER"));
    EXPECT_TRUE(Network().IsInterstitialReady("inter-limit"));
    EXPECT_FALSE(Network().HasBanner("banner"));
}

TEST_F(ManagerAdsTest, TheWaterfallSwitchReplacesBothBannersAndReloadsEveryFormatFromItsUnits) {
    AppSettings values = HouseSettings();
    values.maxINTER_LIMIT_ID = "";  // the restricted set serves the unrestricted interstitial
    UseSettings(values);
    Start();
    ASSERT_TRUE(Network().HasBanner("banner"));

    ManagerAds::SetRestrictedWaterfall();
    StepFrames(3);
    EXPECT_FALSE(Network().HasBanner("banner"));
    EXPECT_TRUE(Network().HasBanner("banner-limit"));
    // With its restricted unit empty, the interstitial keeps the unit "inter" although the
    // restricted set is on. The log line further down still says RESTRICTED, as it follows the
    // flag and not the unit.
    EXPECT_EQ(ManagerAds::InterstitialUnit(), "inter");
    EXPECT_EQ(ManagerAds::RewardedUnit(), "rewarded-limit");
    Engine::Node* band = Engine::Node::Find("HouseAdBanner");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetComponent<Engine::Image>()->GetColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    ManagerAds::ShowInterstitial();
    EXPECT_TRUE(LogContains("WATERFALL: DISPLAY RESTRICTED INTER AD"));
    StepSeconds(5.2);
    PressClose();

    ManagerAds::UnRestrictWaterFall();
    StepFrames(3);
    EXPECT_TRUE(LogContains("WATERFALL : RESTRICTED = FALSE"));
    EXPECT_TRUE(Network().HasBanner("banner"));
    EXPECT_FALSE(Network().HasBanner("banner-limit"));
    // The band is looked up again because the switch replaced the banner, and the earlier pointer
    // may belong to the old one.
    band = Engine::Node::Find("HouseAdBanner");
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->GetComponent<Engine::Image>()->GetColor(), Engine::Color::White());
}

TEST_F(ManagerAdsTest, AnInterstitialResetsTheTimersStopsThemWhileShownPingsThePartnerAndReloadsWhenClosed) {
    Start();
    ManagerAds::GameStart();
    StepSeconds(20.0);
    // Set by hand so that the reset to 0 can be seen. The interstitial timer likewise stands near
    // 20 s before the ad is shown.
    ManagerAds::State().ActionCount = 3;
    ManagerAds::ShowInterstitial();
    EXPECT_TRUE(LogContains("WATERFALL: DISPLAY UNRESTRICTED INTER AD"));
    EXPECT_EQ(ManagerAds::State().interTimer, 0.0f);
    EXPECT_EQ(ManagerAds::State().ActionCount, 0);
    StepFrame();
    EXPECT_EQ(partnerPings, 1) << "a displayed interstitial pings the partner, partner player or not";

    // Unlike interTimer, this timer is not checked for a reset but for standing still, so its
    // value is taken once the ad is up.
    const float api = ManagerAds::State().apiTimer;
    StepSeconds(4.0);
    EXPECT_EQ(ManagerAds::State().interTimer, 0.0f) << "no game time passes under the ad";
    EXPECT_EQ(ManagerAds::State().apiTimer, api);
    const int loads = Count(kLoadInter);
    // Together with the 4 s before, this gives the 5.2 s that the tests wait before they close an
    // interstitial.
    StepSeconds(1.2);
    PressClose();
    EXPECT_EQ(Count(kLoadInter), loads + 1);
    StepSeconds(1.0);
    EXPECT_GT(ManagerAds::State().interTimer, 0.9f);
}

TEST_F(ManagerAdsTest, WithoutAReadyInterstitialNothingIsShownAndTheTimersKeepRunning) {
    AppSettings values = HouseSettings();
    // A load takes 30 s, so after 2 s the interstitial is still on its way. The failed attempt
    // must leave interTimer alone, since a reset would put off the next ad although none was seen.
    values.houseAdLatency = 30.0f;
    UseSettings(values);
    Start();
    ManagerAds::GameStart();
    StepSeconds(2.0);
    ManagerAds::ShowInterstitial();
    StepFrame();
    EXPECT_FALSE(Network().IsShowingFullScreenAd());
    EXPECT_FALSE(LogContains("WATERFALL: DISPLAY UNRESTRICTED INTER AD"));
    EXPECT_GT(ManagerAds::State().interTimer, 1.9f);
}

TEST_F(ManagerAdsTest, ARewardedAdRunsItsActionOnceOnTheRewardAndNoAdReadyMeansNoActionEver) {
    AppSettings values = HouseSettings();
    values.houseAdLatency = 2.0f;
    UseSettings(values);
    ManagerAds::Init(false);
    // Two frames are far less than the latency of 2 s, so no rewarded ad is ready. The refused
    // action must be dropped and not kept for the next ad; the check of early at the end proves
    // it.
    StepFrames(2);
    int early = 0;
    EXPECT_FALSE(ManagerAds::ShowRewardedAd([&early] { ++early; })) << "no ad is ready yet";

    StepSeconds(2.1);
    int rewarded = 0;
    ASSERT_TRUE(ManagerAds::ShowRewardedAd([&rewarded] { ++rewarded; }));
    EXPECT_TRUE(LogContains("WATERFALL: DISPLAY UNRESTRICTED RW AD"));
    // The reward falls between 9.5 s and 10.2 s after the ad is shown, and it is paid before the
    // ad is closed.
    StepSeconds(9.5);
    EXPECT_EQ(rewarded, 0) << "not before the countdown has run out";
    StepSeconds(0.7);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(partnerPings, 1);
    PressClose();
    // The next ad is loaded after the close and needs its 2 s of latency again.
    StepSeconds(2.1);

    // The next rewarded ad, watched to the end, pays only its own action.
    ASSERT_TRUE(ManagerAds::ShowRewardedAd([] {}));
    StepSeconds(10.2);
    PressClose();
    EXPECT_EQ(early, 0);
    EXPECT_EQ(rewarded, 1);
}

TEST_F(ManagerAdsTest, GameStartAndTheIntervalGateOfInterstitials) {
    Start();
    // The first call comes before any game start. It only starts the game and shows nothing,
    // although an interstitial is ready.
    ManagerAds::TryShowInterstitial();
    EXPECT_TRUE(LogContains(kBeforeGameStart));
    EXPECT_TRUE(ManagerAds::State().isGameStarted);
    EXPECT_FALSE(Network().IsShowingFullScreenAd());

    // The timer reaches 30 s and the second game start lowers it to 20. Another 20 s make 40,
    // still under the 45 s needed; 5.5 s more make 45.5, and the ad is shown.
    StepSeconds(30.0, 0.05);
    ManagerAds::GameStart();
    EXPECT_NEAR(ManagerAds::State().interTimer, 20.0f, 0.1f) << "a later game start takes 10 s off";
    StepSeconds(20.0, 0.05);
    ManagerAds::TryShowInterstitial();
    EXPECT_FALSE(Network().IsShowingFullScreenAd()) << "under 45 s";
    StepSeconds(5.5, 0.05);
    ManagerAds::TryShowInterstitial();
    EXPECT_TRUE(Network().IsShowingFullScreenAd());
}

TEST_F(ManagerAdsTest, TheCoffeeBreakGateCountsPartnerPlayersActionsAndCallsOnTheSeventhOnceDue) {
    Engine::Node* coffeeNode = Engine::Node::Create(CoffeeBreak::kObjectName);
    auto* coffee = coffeeNode->AddComponent<CoffeeBreak>();
    Start();

    for (int i = 0; i < 10; ++i) {
        ManagerAds::TryShowCoffeeBreak();
    }
    EXPECT_EQ(ManagerAds::State().ActionCount, 0) << "not a partner player: nothing counts";
    EXPECT_FALSE(ManagerAds::State().isGameStarted);

    partnerPlayer = true;
    // The first call by a partner player starts the game and is not counted itself, so the count
    // still stands at 0 after it.
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_TRUE(LogContains(kBeforeGameStart));
    EXPECT_EQ(ManagerAds::State().ActionCount, 0);
    // The time condition is met before the counted calls begin, so the six calls without a break
    // below can only be held back by the count.
    StepSeconds(46.0, 0.05);
    for (int i = 0; i < 6; ++i) {
        ManagerAds::TryShowCoffeeBreak();
    }
    EXPECT_EQ(ManagerAds::State().ActionCount, 6);
    EXPECT_FALSE(coffee->IsRunning());
    ManagerAds::TryShowCoffeeBreak();
    EXPECT_TRUE(LogContains("WATERFALL: CALL COFFEE UNRESTRICTED"));
    EXPECT_TRUE(coffee->IsRunning());
    // The count stays at 7 because the break has just begun and no ad has been displayed yet.
    EXPECT_EQ(ManagerAds::State().ActionCount, 7) << "only showing the ad resets the count";
}

TEST_F(ManagerAdsTest, TheActionGatePingsThePartnerFromTheSecondCallOnceThirtySecondsHavePassed) {
    Start();
    partnerPlayer = true;
    // Two calls satisfy the count but not the 30 s. They stay counted, so the third call after the
    // wait pings at once.
    ManagerAds::TryShowPopup();
    ManagerAds::TryShowPopup();
    EXPECT_EQ(partnerPings, 0) << "not 30 s yet";
    StepSeconds(30.0, 0.05);
    ManagerAds::TryShowPopup();
    EXPECT_EQ(partnerPings, 1);
    EXPECT_EQ(ManagerAds::State().popupActionCount, 0);
    EXPECT_EQ(ManagerAds::State().apiTimer, 0.0f);
    // Now it is the other way round: the time has passed, but the ping set the count back to 0, so
    // the first call brings it only to 1 and the second one pings.
    StepSeconds(31.0, 0.05);
    ManagerAds::TryShowPopup();
    EXPECT_EQ(partnerPings, 1) << "the count starts again from its first call";
    ManagerAds::TryShowPopup();
    EXPECT_EQ(partnerPings, 2);
}

TEST_F(ManagerAdsTest, RegainingFocusAfterTheFirstTimeOnlySaysSo) {
    Start();
    // The first gain of focus is not a return to the application and logs nothing. Only the gain
    // after a loss counts as a resume, and it must not bring up an ad.
    runtime->SetApplicationFocus(true);
    runtime->SetApplicationFocus(false);
    EXPECT_EQ(Count("Ads On App Resume: False"), 0);
    runtime->SetApplicationFocus(true);
    EXPECT_EQ(Count("Ads On App Resume: False"), 1);
    EXPECT_FALSE(Network().IsShowingFullScreenAd());
}

TEST_F(ManagerAdsTest, ASecondInitReplacesTheManagerKeepsOneSetOfHandlersAndDropsTheOldRetries) {
    AppSettings values = NothingFillsAndNoRewardedUnit();
    UseSettings(values);
    ManagerAds::Init(false);
    StepFrames(3);  // the first load failed; a retry waits on the first manager
    ManagerAds* first = ManagerAds::Instance();
    ASSERT_TRUE(first->IsInvoking("LoadInterstitial"));
    // Taken before the second Init, so that the check below notices handlers of the old manager
    // left behind on the network.
    const std::size_t handlers = Network().Events().OnInterstitialLoadFailed.ListenerCount();

    ManagerAds::Init(true);
    StepFrame();
    // The old pointer is only compared here and not followed, since its manager has been replaced.
    EXPECT_NE(ManagerAds::Instance(), first);
    EXPECT_TRUE(Network().HasUserConsent());
    EXPECT_EQ(Engine::Node::Find(ManagerAds::kParentName)->ChildCount(), 1u);
    EXPECT_EQ(Network().Events().OnInterstitialLoadFailed.ListenerCount(), handlers);

    // One chain of retries (the new manager's), each failure counted once.
    const int attempts = ManagerAds::State().retryAttempt;
    // Each load logged in these 20 s must raise the counter by exactly one. A second set of
    // handlers would count each failure twice and break the equality.
    const std::vector<double> loads = TimesOf(kLoadInter, 20.0);
    EXPECT_EQ(static_cast<int>(loads.size()), ManagerAds::State().retryAttempt - attempts);
    EXPECT_FALSE(loads.empty());

    values.houseAdFillRate = 1.0f;
    UseSettings(values);
    ManagerAds::Init(false);
    StepFrames(3);
    // Nothing filled under the first two managers, so no banner had been shown so far. After three
    // Inits a single line means that one handler, not three, answered the event.
    EXPECT_EQ(Count("WATERFALL: SHOWING UNRESTRICTED BANNER"), 1) << "each event runs its handler once";
}

}  // namespace
