#include <gtest/gtest.h>

#include <algorithm>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "integration/AppSettings.h"
#include "integration/ManagerAds.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "scenes/ServiceObjects.h"
#include "support/ServicesFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;
using Engine::Node;

// The real game scene with the house ads of the shipped settings, at the portrait sizes the game runs at.
class AdsSceneTest : public ServicesFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        ServicesFixture::SetUp();
        auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        content = loaded.Value();
        AppSettings settings;
        settings.maxBANNER_ID = "house-banner";
        settings.maxINTER_ID = "house-inter";
        settings.maxRW_ID = "house-rewarded";
        Scenes::ServiceObjects::CreateSettings(settings);
        Engine::Screen::SetSize(GetParam().first, GetParam().second);
        Scenes::GameResources::Register(GetParam().second);
        Scenes::GameScene::Register(content);
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
    }

    Engine::Vector3 ScreenOf(Engine::Vector3 world) {
        return runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(world);
    }
    void Tap(const Node* node) {
        const Engine::Vector3 at = ScreenOf(node->Position());
        Engine::EventSystem::Current().PointerDown({at.x, at.y});
        StepFrame(kFrame);
        Engine::EventSystem::Current().PointerUp({at.x, at.y});
        StepSeconds(1.0, kFrame);
    }
    // The lowest screen y of the human's hand tiles (y grows upwards).
    float HandBottom() {
        auto* hands =
            dynamic_cast<View::TilesCollectionsView*>(Controller::DependencyCache::TilesUICollectionsView());
        float bottom = 1e9f;
        for (View::DominoTileView* view : hands->TilesUIPlayer1Views()) {
            Engine::Vector3 corners[4];
            view->GetNode()->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
            for (const Engine::Vector3& corner : corners) {
                bottom = std::min(bottom, ScreenOf(corner).y);
            }
        }
        return bottom;
    }

    Controller::GameContent content;
};

TEST_P(AdsSceneTest, TheHandStaysAboveTheBannerAndAnInterstitialStopsTheMatchUntilClosed) {
    Tap(Node::Find("Play"));
    StepSeconds(4.0, kFrame);
    Engine::HouseAdNetwork& network = Engine::HouseAdNetwork::Current();
    ASSERT_EQ(network.VisibleBannerHeight(), 150.0f);
    const float scale = Engine::Canvas::FitScale(static_cast<float>(GetParam().first),
                                                 static_cast<float>(GetParam().second), {1080.0f, 1920.0f});
    const float bandTop = 150.0f * scale;
    EXPECT_GE(HandBottom(), bandTop) << "every hand tile in full view above the band";
    EXPECT_LT(HandBottom(), bandTop + 100.0f * scale) << "and raised no further than the band needs";

    // The next deal asks for an interstitial: it covers the hand and holds the match's time.
    Controller::DominoController::RequestInterstitial();
    StepFrame(kFrame);
    ASSERT_TRUE(network.IsShowingFullScreenAd());
    const double gameTime = Engine::Time::GameTime();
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
