#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "domino/controller/ContentLoader.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/EventSystem.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/ManagerSave.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "support/PartnerFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using Engine::Node;

// The partner's popups over the real game scene, at the portrait sizes the game supports: shown
// where the player sees them, used by taps.
class PartnerPopupSceneTest : public PartnerFixture,
                              public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        PartnerFixture::SetUp();
        auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        Engine::Screen::SetSize(GetParam().first, GetParam().second);
        Scenes::GameResources::Register(GetParam().second);
        Scenes::GameScene::Register(loaded.Value());
        StartServices(PartnerSettings());
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
    }

    Engine::Vector2 ScreenOf(const Node* node) {
        const Engine::Vector3 at =
            runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(node->Position());
        return {at.x, at.y};
    }
    bool OnScreen(const Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        return at.x > 0.0f && at.y > 0.0f && at.x < static_cast<float>(Engine::Screen::Width()) &&
               at.y < static_cast<float>(Engine::Screen::Height());
    }
    void Tap(const Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        Engine::EventSystem::Current().PointerDown(at);
        StepFrame(kFrame);
        Engine::EventSystem::Current().PointerUp(at);
        StepSeconds(0.5, kFrame);
    }
    Engine::PixelBuffer Shot() {
        const std::string path =
            ::testing::TempDir() + "domino_partner_" + std::to_string(GetParam().first) + ".png";
        std::string error;
        EXPECT_TRUE(Engine::SdlRenderBackend::RenderToPng(
            runtime->Extension<Engine::RenderSystem>().BuildFrame(), path, error))
            << error;
        Engine::PixelBuffer shot;
        EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
        return shot;
    }
    Engine::Color PixelAt(const Engine::PixelBuffer& shot, const Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        return shot.Get(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    }
};

TEST_P(PartnerPopupSceneTest, TheTwentyMinutePopupComesUpOverTheGameAndItsButtonsWork) {
    ManagerSave::RaveloTimeID("A1");
    ManagerRaveloTime::Init();
    Node* download = ManagerRaveloTime::Instance()->popUp20Minutes->FindChild("Panel/Download");
    ASSERT_NE(download, nullptr);
    const Engine::PixelBuffer before = Shot();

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
    std::ifstream events(dataDir / "analytics_events.jsonl");
    std::string all((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("popup_20_clicked"), std::string::npos);

    Tap(ManagerRaveloTime::Instance()->popUp20Minutes->FindChild("Panel/Close"));
    EXPECT_FALSE(popup->ActiveInHierarchy());
}

TEST_P(PartnerPopupSceneTest, TheBalancePopupIsSeenAfterAnAdsPingAndGoesAgain) {
    server->AnswerJsonId("A1");
    ManagerRaveloTime::SetupAdvId();
    RunUntil([] { return !ManagerRaveloTime::IsPingInFlight(); });
    ManagerRaveloTime::CallApi();
    RunUntil([] { return ManagerRaveloTime::Instance()->popUpBalance->ActiveSelf(); });
    Node* balance = ManagerRaveloTime::Instance()->popUpBalance;
    ASSERT_TRUE(balance->ActiveInHierarchy());
    StepSeconds(0.5, kFrame);
    EXPECT_TRUE(OnScreen(balance));
    EXPECT_TRUE(OnScreen(balance->FindChild("Text")));
    StepSeconds(3.0, kFrame);
    EXPECT_FALSE(balance->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, PartnerPopupSceneTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(720, 1280)));

}  // namespace
