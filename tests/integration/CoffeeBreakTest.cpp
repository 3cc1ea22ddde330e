/*
 * Follows a coffee break through its run: game time stops and a panel shows, an interstitial comes
 * after one second if one is ready, and the break ends after two. The tests read the panel, the
 * time scale and the ad network just before and after these marks. They also cut a break short,
 * call for a second one and take the panel away, and the game must still get its earlier time
 * scale back.
 */
#include "integration/CoffeeBreak.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "integration/ManagerAds.h"
#include "support/AdsFixture.h"

namespace {

class CoffeeBreakTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Engine::Node* host = Engine::Node::Create(CoffeeBreak::kObjectName);
        coffee = host->AddComponent<CoffeeBreak>();
        panel = Engine::Node::Create("Panel");
        panel->SetActive(false);
        coffee->menuCoffeeBreak = panel;
        ManagerAds::Init(false);
        // These frames give the first interstitial time to load; the first test needs one ready.
        StepFrames(3);
    }

    CoffeeBreak* coffee = nullptr;
    Engine::Node* panel = nullptr;
};

TEST_F(CoffeeBreakTest, GameTimeStopsThePanelShowsTheInterstitialComesAndTheGameResumesAtItsOwnScale) {
    // A scale other than 1 shows that the earlier value is what returns. The steps reach 0.9, 1.1
    // and 2.1 s, around the two marks, and the break must count unscaled time, since the scale is
    // 0 meanwhile.
    Engine::Time::TimeScale(0.5f);
    CoffeeBreak::CallCoffeeBreak();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    StepSeconds(0.9);
    EXPECT_FALSE(Network().IsShowingFullScreenAd()) << "the panel shows alone for a second";
    StepSeconds(0.2);
    EXPECT_TRUE(Network().IsShowingFullScreenAd());
    EXPECT_TRUE(LogContains("WATERFALL: DISPLAY UNRESTRICTED INTER AD"));
    StepSeconds(1.0);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(coffee->IsRunning());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the ad still holds the game";
    StepSeconds(4.2);
    PressClose();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f) << "the scale the game had, not 1";
}

TEST_F(CoffeeBreakTest, WithoutAReadyInterstitialThePanelStaysTwoSecondsAndTheBreakEnds) {
    // This uses up the ready interstitial. The new fill values are set before the close so that
    // they apply to its replacement, which is then not there when the break begins.
    ManagerAds::ShowInterstitial();
    StepSeconds(5.2);
    SetFill(1.0f, 10.0f);
    PressClose();  // the next interstitial is still on its way
    CoffeeBreak::CallCoffeeBreak();
    StepSeconds(1.9);
    EXPECT_TRUE(panel->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(Network().IsShowingFullScreenAd());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(CoffeeBreakTest, ASecondBreakWhileOneRunsIsIgnored) {
    CoffeeBreak::CallCoffeeBreak();
    StepSeconds(1.5);
    CoffeeBreak::CallCoffeeBreak();
    // 1.5 + 0.6 = 2.1 s is just past the end of the first break; one restarted at 1.5 s would run
    // until 3.5 s.
    StepSeconds(0.6);
    EXPECT_FALSE(coffee->IsRunning()) << "the first break ended on time, and no second one began";
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(CoffeeBreakTest, ABreakCutShortGivesTheGameItsTimeBack) {
    SetFill(0.0f);
    Engine::Time::TimeScale(2.0f);
    CoffeeBreak::CallCoffeeBreak();
    StepSeconds(0.5);
    // At 0.5 s no ad is up yet, so the component itself must restore the scale of 2 and hide the
    // panel as it is destroyed.
    Engine::Node::Destroy(coffee->GetNode());
    StepFrame();
    EXPECT_EQ(Engine::Time::TimeScale(), 2.0f);
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(CoffeeBreakTest, WithoutAPanelSetTheFourthChildOfParentBannerIsUsed) {
    Engine::Node* parentBanner = Engine::Node::Create(CoffeeBreak::kParentBannerName);
    for (const char* name : {"A", "B", "C", "Coffee", "E"}) {
        Engine::Node::Create(name, parentBanner)->SetActive(false);
    }
    Engine::Node* host = Engine::Node::Create("Other");
    auto* fallback = host->AddComponent<CoffeeBreak>();
    // Child counts from 0, so index 3 is "Coffee"; with "E" after it, taking the last child would
    // fail.
    EXPECT_EQ(fallback->MenuCoffeeBreak(), parentBanner->Child(3));
    coffee->menuCoffeeBreak = nullptr;
    CoffeeBreak::CallCoffeeBreak();
    EXPECT_TRUE(parentBanner->Child(3)->ActiveSelf());
    EXPECT_FALSE(parentBanner->Child(2)->ActiveSelf());
}

// The panel belongs to another object, which can go first: the break never reads a panel that is gone,
// whether it was set by the scene or found under "ParentBanner", and still gives the game its time back.
TEST_F(CoffeeBreakTest, APanelWhoseObjectIsGoneIsNeverReadAndTheBreakStillEnds) {
    Engine::Node::Destroy(panel);
    StepFrame();
    Engine::Node* parentBanner = Engine::Node::Create(CoffeeBreak::kParentBannerName);
    for (const char* name : {"A", "B", "C", "Coffee"}) {
        Engine::Node::Create(name, parentBanner)->SetActive(false);
    }
    CoffeeBreak::CallCoffeeBreak();
    EXPECT_TRUE(coffee->IsRunning());
    EXPECT_TRUE(parentBanner->Child(3)->ActiveSelf()) << "the set panel is gone: the fourth child stands in";

    // The shown panel goes with its parent while the break runs, so ending the break must restore
    // the time scale without touching the panel.
    Engine::Node::Destroy(parentBanner);
    StepFrame();
    Engine::Node::Destroy(coffee->GetNode());
    StepFrame();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

}  // namespace
