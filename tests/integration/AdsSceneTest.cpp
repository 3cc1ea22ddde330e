/*
 * Plays the real game scene at two portrait sizes and measures what ads do to it: how high the
 * hand sits over the banner band, and whether game time stands still under an interstitial. SetUp
 * supplies the ad units while the game loads, the test taps its way into a match, and the checks
 * then read the ad network, the hand's tile views and the clock. All steps share one running
 * match, so their order matters: the first interstitial request has to come before the wait and
 * the second one after it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "integration/AppSettings.h"
#include "integration/ManagerAds.h"
#include "integration/Settings.h"
#include "scenes/ServiceObjects.h"
#include "support/SceneAtSizeFixture.h"
#include "support/ScreenBox.h"
#include "support/ServicesFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;

// The real game scene with the house ads of the shipped settings, at the portrait sizes the game runs at.
class AdsSceneTest : public SceneAtSizeFixture<ServicesFixture> {
protected:
    void SetUp() override {
        SceneAtSizeFixture::SetUp();
        // The settings object is created inside the callback given to LoadGame. It sets just the
        // three unrestricted units, so the other fields keep their defaults.
        LoadGame([] {
            AppSettings settings;
            settings.maxBANNER_ID = "house-banner";
            settings.maxINTER_ID = "house-inter";
            settings.maxRW_ID = "house-rewarded";
            Scenes::ServiceObjects::CreateSettings(settings);
        });
    }

    void Tap(const Node* node) { SceneAtSizeFixture::Tap(node, 1.0); }
    // The lowest screen y of the human's hand tiles (y grows upwards).
    static float HandBottom() {
        auto* hands =
            dynamic_cast<View::TilesCollectionsView*>(Controller::DependencyCache::TilesUICollectionsView());
        // An empty hand would return this start value, which passes the lower bound in the test
        // but fails the upper one.
        float bottom = 1e9f;
        for (View::DominoTileView* view : hands->TilesUIPlayer1Views()) {
            bottom = std::min(bottom, BoxOnScreen(view->GetNode()).bottom);
        }
        return bottom;
    }
};

TEST_P(AdsSceneTest, TheHandStaysAboveTheBannerAndAnInterstitialStopsTheMatchUntilClosed) {
    Tap(Node::Find("Play"));
    StepSeconds(4.0, kFrame);
    Engine::HouseAdNetwork& network = Engine::HouseAdNetwork::Current();
    ASSERT_EQ(network.VisibleBannerHeight(), 150.0f);
    // Ad heights are in units of the 1080 x 1920 canvas, while the boxes are in screen pixels. At
    // 540 x 960 both ratios are 0.5, so the band ends at 75 px and the hand must start from 75 up
    // to, but not including, 125.
    const float scale = Engine::Canvas::FitScale(static_cast<float>(GetParam().first),
                                                 static_cast<float>(GetParam().second), {1080.0f, 1920.0f});
    const float bandTop = 150.0f * scale;
    EXPECT_GE(HandBottom(), bandTop) << "every hand tile in full view above the band";
    EXPECT_LT(HandBottom(), bandTop + 100.0f * scale) << "and raised no further than the band needs";

    // A deal's request starts the count of play; one at least adsTimer seconds later shows the
    // interstitial: it covers the hand and holds the match's time.
    Controller::DominoController::RequestInterstitial();
    StepFrame(kFrame);
    ASSERT_FALSE(network.IsShowingFullScreenAd()) << "not before adsTimer seconds of play";
    StepSeconds(Settings::Current().adsTimer, kFrame);
    Controller::DominoController::RequestInterstitial();
    StepFrame(kFrame);
    ASSERT_TRUE(network.IsShowingFullScreenAd());
    const double gameTime = Engine::Time::GameTime();
    // The comparison below is exact, because not even one frame may add game time under the ad.
    StepSeconds(5.5, kFrame);
    EXPECT_EQ(Engine::Time::GameTime(), gameTime);
    Node* close = Node::Find(Engine::HouseAdScreen::kCloseName);
    ASSERT_NE(close, nullptr);
    Tap(close);
    EXPECT_FALSE(network.IsShowingFullScreenAd());
    EXPECT_GT(Engine::Time::GameTime(), gameTime);
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, AdsSceneTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(720, 1280)));

}  // namespace
