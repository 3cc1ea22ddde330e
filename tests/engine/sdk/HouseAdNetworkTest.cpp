/*
 * Drives an ad network that answers its requests after a set latency, and writes each event it
 * raises into a list of strings. SetUp builds a camera and a game canvas with a full-screen
 * button, subscribes to the events, starts the network with three units and empties the list. The
 * tests then load an ad, let the latency pass, show it and tap its close button through the event
 * system, comparing the event list, the time scale and the presses that reached the game. The last
 * test leaves ads aside and checks the nested pauses of game time on their own.
 */
#include "engine/sdk/HouseAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TimePause.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

// The units the network is started with; a load for another unit is answered with a failure.
constexpr const char* kBanner = "house-banner";
constexpr const char* kInter = "house-inter";
constexpr const char* kRewarded = "house-rewarded";

// The house network on a 540 x 960 screen over a game canvas with a full-screen button, with every
// event it raises written down as "Event:unit" in the order it arrived and the frame it arrived in.
class HouseAdNetworkTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Node::Create("Camera")->AddComponent<Camera>();
        Node* canvas = Node::Create("GameCanvas");
        canvas->AddComponent<Canvas>();
        Node* backdrop = Node::Create("GameButton", canvas);
        // Anchored to all four corners, and with the zero size delta below it matches the canvas
        // exactly, so any tap the ad lets through would reach it.
        backdrop->AddComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f});
        backdrop->GetComponent<RectTransform>()->SizeDelta({0, 0});
        backdrop->AddComponent<Image>();
        backdrop->AddComponent<Button>()->OnClick().AddListener([this] { ++gamePresses; });

        network = &HouseAdNetwork::Current();
        HouseAdParameters parameters;
        // Loads are answered one second after the request, which is why the tests step 1.1 s to
        // get past it.
        parameters.latency = 1.0f;
        network->Parameters(parameters);
        // Subscribed before the start, so no event of the start can slip by unrecorded.
        Listen();
        network->InitializeSdk({kBanner, kInter, kRewarded});
        StepFrame();
        // Drops what the start raised; each test begins with an empty list and can compare it as a
        // whole.
        events.clear();
    }

    void Listen() {
        AdNetworkEvents& e = network->Events();
        // Makes a handler that remembers the label it is given. The label is kept as a bare
        // pointer, so it has to be a string literal or something else that outlives the
        // subscription.
        auto note = [this](const char* name) {
            return [this, name](const std::string& unit, const AdInfo&) {
                // The inner brackets build a std::string first; without them two character
                // pointers would be added, which doesn't compile.
                events.push_back(name + (":" + unit));
            };
        };
        // The same record for the load failures, whose second argument is an AdErrorInfo.
        auto failed = [this](const char* name) {
            return [this, name](const std::string& unit, const AdErrorInfo&) {
                events.push_back(name + (":" + unit));
            };
        };
        e.OnSdkInitialized.Add([this] { events.push_back("Initialized"); });
        e.OnBannerLoaded.Add(note("BannerLoaded"));
        e.OnBannerLoadFailed.Add(failed("BannerLoadFailed"));
        e.OnInterstitialLoaded.Add(note("InterLoaded"));
        e.OnInterstitialLoadFailed.Add(failed("InterLoadFailed"));
        e.OnInterstitialDisplayed.Add(note("InterDisplayed"));
        e.OnInterstitialHidden.Add(note("InterHidden"));
        e.OnInterstitialClicked.Add(note("InterClicked"));
        // Display failures pass the error and the ad info, three arguments in all, so neither
        // helper fits.
        e.OnInterstitialDisplayFailed.Add([this](const std::string& unit, const AdErrorInfo&, const AdInfo&) {
            events.push_back("InterDisplayFailed:" + unit);
        });
        e.OnRewardedLoaded.Add(note("RewardedLoaded"));
        e.OnRewardedLoadFailed.Add(failed("RewardedLoadFailed"));
        e.OnRewardedDisplayed.Add(note("RewardedDisplayed"));
        e.OnRewardedHidden.Add(note("RewardedHidden"));
        e.OnRewardedDisplayFailed.Add([this](const std::string& unit, const AdErrorInfo&, const AdInfo&) {
            events.push_back("RewardedDisplayFailed:" + unit);
        });
        e.OnRewardedReceivedReward.Add([this](const std::string& unit, const AdReward&, const AdInfo&) {
            events.push_back("Reward:" + unit);
        });
    }

    // Turns a node's world position into screen pixels through the main view and drops the depth;
    // a tap made from it lands on the node's own position.
    Vector2 ScreenOf(const Node* node) {
        const Vector3 at = runtime->Extension<RenderSystem>().MainView().WorldToScreen(node->Position());
        return {at.x, at.y};
    }
    // Press and release each get a frame of their own, so the event system sees them as two
    // separate steps. One tap therefore moves the clock by three frames.
    void TapAt(Vector2 at) {
        EventSystem::Current().PointerDown(at);
        StepFrame();
        EventSystem::Current().PointerUp(at);
        StepFrame();
        StepFrame();  // the answers to what the press did
    }
    void Tap(const Node* node) { TapAt(ScreenOf(node)); }
    // Null while no close button exists, which the tests use to show that the countdown still
    // runs.
    static Node* Close() { return Node::Find(HouseAdScreen::kCloseName); }
    static std::string Countdown() {
        Node* node = Node::Find(HouseAdScreen::kCountdownName);
        return node != nullptr ? node->GetComponent<Text>()->GetText() : "<none>";
    }
    // Brings an interstitial to the ready state and removes the load events, so the caller's list
    // starts with the show.
    void LoadInterstitialNow() {
        network->LoadInterstitial(kInter);
        StepSeconds(1.1);
        ASSERT_TRUE(network->IsInterstitialReady(kInter));
        events.clear();
    }

    HouseAdNetwork* network = nullptr;
    std::vector<std::string> events;
    int gamePresses = 0;
};

TEST_F(HouseAdNetworkTest, LoadsAnswerAfterTheLatencyByTheFillRateOrNeverAndNeverInsideTheCall) {
    struct Case {
        float fill;
        float latency;
        const char* expected;  // after the latency has passed; "" for no answer
    };
    const Case cases[] = {
        {1.0f, 1.0f, "InterLoaded:house-inter"},
        {0.0f, 1.0f, "InterLoadFailed:house-inter"},
        {1.0f, 0.0f, "InterLoaded:house-inter"},
        {1.0f, HouseAdParameters::kNever, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fill) + " / " + std::to_string(c.latency));
        // Changes a copy of the current parameters, so the ones not named here keep their values.
        HouseAdParameters parameters = network->Parameters();
        parameters.fillRate = c.fill;
        parameters.latency = c.latency;
        // With no countdown the close button is there right after the show, and each case can use
        // up its ad quickly.
        parameters.interstitialSeconds = 0.0f;
        network->Parameters(parameters);
        network->LoadInterstitial(kInter);
        EXPECT_TRUE(events.empty()) << "answered inside the call";
        // A latency of 0 has no time before the answer that could be checked.
        if (c.latency > 0.5f) {
            StepSeconds(0.5);
            EXPECT_TRUE(events.empty()) << "answered before the latency";
        }
        // A one-second latency is passed at 0.5 + 0.7 = 1.2 s, a zero one within 0.7 s. The
        // unanswered case gets two more minutes to show that nothing comes.
        StepSeconds(c.latency > 100.0f ? 120.0 : 0.7);
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(events, expected);
        if (network->IsInterstitialReady(kInter)) {
            network->ShowInterstitial(kInter);  // used up, so the next case loads afresh
            StepFrames(2);
            Tap(Close());
        }
        events.clear();
    }
}

TEST_F(HouseAdNetworkTest, AFillRateBetweenNoneAndAllFillsAboutThatShareFromTheSeededGenerator) {
    HouseAdParameters parameters = network->Parameters();
    parameters.fillRate = 0.3f;
    parameters.latency = 0.0f;
    parameters.rewardedSeconds = 0.0f;
    network->Parameters(parameters);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        // Leaves this round's answer as the first entry, which the check below reads.
        events.clear();
        network->LoadRewardedAd(kRewarded);
        StepFrame();
        filled += !events.empty() && events[0] == "RewardedLoaded:house-rewarded" ? 1 : 0;
        // A filled ad is shown and closed at once, so the next round asks again instead of finding
        // one in stock.
        if (network->IsRewardedAdReady(kRewarded)) {
            network->ShowRewardedAd(kRewarded);
            StepFrames(2);
            Tap(Close());
        }
    }
    // 200 tries at 0.3 give about 60 fills with a spread of roughly 6.5, so the bounds of 25 to
    // either side are nearly four deviations away.
    EXPECT_GT(filled, 35);
    EXPECT_LT(filled, 85);
}

TEST_F(HouseAdNetworkTest, AnInterstitialCoversTheScreenStopsGameTimeCountsDownAndThenOffersClose) {
    LoadInterstitialNow();
    // A scale other than 1 shows whether closing gives back the game's value or simply sets the
    // normal one.
    Time::TimeScale(0.5f);
    network->ShowInterstitial(kInter);
    EXPECT_FALSE(network->IsInterstitialReady(kInter)) << "an ad is shown once";
    StepFrame();
    EXPECT_EQ(events, std::vector<std::string>{"InterDisplayed:house-inter"});
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Countdown(), "Close in 5");
    EXPECT_EQ(Close(), nullptr) << "no way out before the countdown ends";

    // Everything under the ad is out of reach: a press anywhere lands on the ad.
    const double gameTime = Time::GameTime();
    // Two opposite corners and the centre of the 540 x 960 screen.
    for (Vector2 at : {Vector2{5, 5}, Vector2{270, 480}, Vector2{535, 955}}) {
        Node* hit = EventSystem::Current().Raycast(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->IsChildOf(network->Overlay()) || hit == network->Overlay()) << hit->Name();
        TapAt(at);
    }
    EXPECT_EQ(gamePresses, 0);

    StepSeconds(2.0);
    // Two seconds and the ten single frames before them have passed, so a little under 3 s remain
    // and the text rounds up.
    EXPECT_EQ(Countdown(), "Close in 3");
    StepSeconds(3.0);
    ASSERT_NE(Close(), nullptr);
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(Time::GameTime(), gameTime) << "game time stood still under the ad";

    events.clear();
    Tap(Close());
    EXPECT_EQ(events, std::vector<std::string>{"InterHidden:house-inter"});
    EXPECT_FALSE(network->IsShowingFullScreenAd());
    // Closing switches the overlay off and keeps the node for further use.
    EXPECT_FALSE(network->Overlay()->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "the scale the game had, not 1";
}

TEST_F(HouseAdNetworkTest, ARewardedAdGrantsItsRewardOnlyWhenTheCountdownHasRunOut) {
    network->LoadRewardedAd(kRewarded);
    StepSeconds(1.1);
    events.clear();
    network->ShowRewardedAd(kRewarded);
    // Still short of the ten-second countdown; the next 0.6 s carries it to 10.1 s.
    StepSeconds(9.5);
    EXPECT_EQ(events, std::vector<std::string>{"RewardedDisplayed:house-rewarded"});
    StepSeconds(0.6);
    EXPECT_EQ(events.back(), "Reward:house-rewarded");
    Tap(Close());
    EXPECT_EQ(events.back(), "RewardedHidden:house-rewarded");
    // Closing after the reward must not grant it a second time.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Reward:house-rewarded"), 1);
}

TEST_F(HouseAdNetworkTest, ShowingWithoutAReadyAdOrOverAnotherAdFailsToDisplay) {
    network->ShowInterstitial(kInter);
    network->ShowRewardedAd(kRewarded);
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"InterDisplayFailed:house-inter",
                                                "RewardedDisplayFailed:house-rewarded"}));
    // A show that failed must leave no ad open and no pause behind.
    EXPECT_FALSE(network->IsShowingFullScreenAd());
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // Requested just before the interstitial, so the 1.1 s inside the helper covers both loads and
    // its clear removes both load events.
    network->LoadRewardedAd(kRewarded);
    LoadInterstitialNow();
    network->ShowInterstitial(kInter);
    // The rewarded ad has loaded by now; readiness also depends on no other ad being on the
    // screen.
    EXPECT_FALSE(network->IsRewardedAdReady(kRewarded)) << "nothing else can be shown now";
    network->ShowRewardedAd(kRewarded);
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"InterDisplayed:house-inter",
                                                "RewardedDisplayFailed:house-rewarded"}));
}

TEST_F(HouseAdNetworkTest, ABannerIsABandAtTheBottomInItsColourUntilHiddenOrDestroyed) {
    network->CreateBanner(kBanner, BannerPosition::BottomCenter);
    network->SetBannerBackgroundColor(kBanner, {0.5f, 0.5f, 0.5f, 1.0f});
    network->ShowBanner(kBanner);
    // The banner is asked to show before its load has answered, and appears by itself once it has.
    EXPECT_EQ(network->VisibleBannerHeight(), 0.0f) << "nothing to show before it has loaded";
    StepSeconds(1.1);
    EXPECT_EQ(events, std::vector<std::string>{"BannerLoaded:house-banner"});
    // In reference units: 150 of 1920 is 75 pixels on a 960-pixel screen, so a point at height 70
    // hits the band and one at 80 misses it.
    EXPECT_EQ(network->VisibleBannerHeight(), 150.0f);

    // The band fills the bottom 150 of 1920 reference pixels across the whole width, in grey.
    const Vector2 bottom{270.0f, 20.0f};
    Node* hit = EventSystem::Current().Raycast(bottom);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Name(), "HouseAdBanner");
    EXPECT_EQ(hit->GetComponent<Image>()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(EventSystem::Current().Raycast({5.0f, 70.0f}), hit);
    EXPECT_NE(EventSystem::Current().Raycast({270.0f, 80.0f}), hit) << "no higher than the band";

    EXPECT_TRUE(network->HideBanner(kBanner));
    EXPECT_EQ(network->VisibleBannerHeight(), 0.0f);
    // Hiding keeps the banner, so destroying it still succeeds; after that both calls report an
    // unknown banner with false.
    EXPECT_TRUE(network->DestroyBanner(kBanner));
    EXPECT_FALSE(network->HideBanner(kBanner)) << "there is no such banner any more";
    EXPECT_FALSE(network->DestroyBanner(kBanner));
}

TEST_F(HouseAdNetworkTest, RequestsForUnitsItWasNotStartedWithOrBeforeItIsStartedFail) {
    network->LoadInterstitial("someone-else");
    network->LoadInterstitial("");
    // One frame is enough although the latency is a second: refused requests don't wait for it.
    StepFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"InterLoadFailed:someone-else", "InterLoadFailed:"}));
}

TEST_F(HouseAdNetworkTest, TheAdsSurviveASceneLoad) {
    // The new scene has a camera and nothing else, so a close button found after the load can only
    // come from the ad.
    runtime->Scenes().Register("Other", [] { Node::Create("Camera")->AddComponent<Camera>(); });
    LoadInterstitialNow();
    network->ShowInterstitial(kInter);
    StepFrame();
    runtime->Scenes().Load("Other");
    // Just over the five-second countdown, which has to go on running through the scene change.
    StepSeconds(5.1);
    ASSERT_NE(Close(), nullptr);
    Tap(Close());
    EXPECT_EQ(events.back(), "InterHidden:house-inter");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

using TimePauseTest = EngineFixture;

TEST_F(TimePauseTest, OverlappingPausesGiveBackTheScaleFoundByTheFirstWhateverOrderTheyEndIn) {
    Time::TimeScale(2.0f);
    // The pause lasts as long as its Hold is kept; resetting the Hold ends it.
    TimePause::Hold first = TimePause::Begin();
    TimePause::Hold second = TimePause::Begin();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(TimePause::IsPaused());
    // The older pause ends first, so the scale of 2 must be remembered outside the order of the
    // holds.
    first.reset();
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "still held by the second";
    second.reset();
    EXPECT_EQ(Time::TimeScale(), 2.0f);
    EXPECT_FALSE(TimePause::IsPaused());

    TimePause::Hold stale = TimePause::Begin();
    // Emptied first so that the old runtime is gone before the new one is built; a plain
    // assignment would construct the second while the first still lived.
    runtime.reset();
    runtime = std::make_unique<Runtime>(clock);
    // Differs from the 2 that the stale pause found, so a value given back by mistake would show.
    Time::TimeScale(3.0f);
    stale.reset();
    EXPECT_EQ(Time::TimeScale(), 3.0f) << "a pause of an earlier runtime gives nothing back";
}

}  // namespace
