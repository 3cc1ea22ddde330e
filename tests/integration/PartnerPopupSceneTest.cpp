/*
 * Brings up two partner popups over the loaded game and checks that they are active, on screen and
 * gone again afterwards. The first appears after twenty minutes of stepped time and is used by
 * taps; the second follows a server exchange and leaves by itself. Both go through the static
 * ManagerRaveloTime, which needs an id before its popup can be reached: one test saves it
 * directly, the other gets it from the test server.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/PixelBuffer.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/ManagerSave.h"
#include "support/PartnerFixture.h"
#include "support/SceneAtSizeFixture.h"

namespace {

using Engine::Node;

// The partner's popups over the real game scene, at the portrait sizes the game supports: shown
// where the player sees them, used by taps.
class PartnerPopupSceneTest : public SceneAtSizeFixture<PartnerFixture> {
protected:
    void SetUp() override {
        SceneAtSizeFixture::SetUp();
        LoadGame([this] { StartServices(PartnerSettings()); });
    }
    void Tap(const Node* node) { SceneAtSizeFixture::Tap(node, 0.5); }
};

TEST_P(PartnerPopupSceneTest, TheTwentyMinutePopupComesUpOverTheGameAndItsButtonsWork) {
    ManagerSave::RaveloTimeID("A1");
    ManagerRaveloTime::Init();
    Node* download = ManagerRaveloTime::Instance()->popUp20Minutes->FindChild("Panel/Download");
    ASSERT_NE(download, nullptr);
    const Engine::PixelBuffer before = Shot();

    // Lifts the limit on a frame's time to the step used next, so that 1200 seconds pass in 2400
    // frames of 0.5 s. Under a lower limit the game's time would fall behind and the popup would
    // not be due yet.
    Engine::Time::MaximumDeltaTime(0.5f);
    StepSeconds(20 * 60.0, 0.5);
    StepSeconds(0.5, kFrame);  // the popup's swell has played
    Node* popup = ManagerRaveloTime::Instance()->popUp20Minutes;
    ASSERT_TRUE(popup->ActiveInHierarchy());
    EXPECT_TRUE(OnScreen(download));
    const Engine::PixelBuffer shown = Shot();
    EXPECT_NE(PixelAt(shown, download), PixelAt(before, download)) << "the button is drawn over the game";

    Tap(download);
    EXPECT_EQ(opened, std::vector<std::string>{
                          "https://store.example/store/apps/details?id=com.ravelo.time&hl=en_US"});
    // The log is read while the game still runs, so the click has to be on disk by now and not
    // just at shutdown.
    std::ifstream events(dataDir / "analytics_events.jsonl");
    std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("popup_20_clicked"), std::string::npos);

    Tap(ManagerRaveloTime::Instance()->popUp20Minutes->FindChild("Panel/Close"));
    EXPECT_FALSE(popup->ActiveInHierarchy());
}

TEST_P(PartnerPopupSceneTest, TheBalancePopupIsSeenAfterAnAdsPingAndGoesAgain) {
    server->AnswerJsonId("A1");
    ManagerRaveloTime::SetupAdvId();
    // The id request has to finish before CallApi, which would otherwise start while the first
    // ping is in flight.
    RunUntil([] { return !ManagerRaveloTime::IsPingInFlight(); });
    ManagerRaveloTime::CallApi();
    RunUntil([] { return ManagerRaveloTime::Instance()->popUpBalance->ActiveSelf(); });
    Node* balance = ManagerRaveloTime::Instance()->popUpBalance;
    ASSERT_TRUE(balance->ActiveInHierarchy());
    StepSeconds(0.5, kFrame);
    EXPECT_TRUE(OnScreen(balance));
    EXPECT_TRUE(OnScreen(balance->FindChild("Text")));
    // Nothing is tapped: about 3.5 seconds after it came up, the popup must have closed by itself.
    StepSeconds(3.0, kFrame);
    EXPECT_FALSE(balance->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, PartnerPopupSceneTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(720, 1280)));

}  // namespace
