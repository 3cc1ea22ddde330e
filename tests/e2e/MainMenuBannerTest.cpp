#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "integration/AppSettings.h"
#include "integration/ManagerAds.h"
#include "scenes/ServiceObjects.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenPixels.h"

namespace {

using ScreenPixels::ScreenBox;

// The main menu in a real window under the virtual display with the house banner along the bottom:
// every button stays whole, in sight and under the finger above the band, at every window size.
class MainMenuBannerTest : public GameSceneFixture,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ManagerAds::ResetForTests();
        AppSettings settings;
        settings.maxBANNER_ID = "house-banner";
        Scenes::ServiceObjects::CreateSettings(settings);
    }
    void TearDown() override {
        ManagerAds::ResetForTests();
        GameSceneFixture::TearDown();
    }

    // The node's rectangle on screen, in pixels, y up. (A shared helper for this is on its way into the
    // test support folder.)
    static ScreenBox BoxOf(const Engine::Node* node) {
        Engine::Vector3 corners[4];
        node->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Engine::Vector3& corner : corners) {
            const Engine::Vector2 p = ScreenOf(corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }
    static std::string Text(const ScreenBox& b) {
        return std::to_string(b.left) + ".." + std::to_string(b.right) + " x " + std::to_string(b.bottom) +
               ".." + std::to_string(b.top);
    }
};

TEST_P(MainMenuBannerTest, EveryMenuButtonIsWholeAndTappableAboveTheBanner) {
    const auto [width, height] = GetParam();
    if (!OpenWindow(width, height)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    // The banner's request is answered and the band comes up.
    StepSeconds(2.0, kFrame);
    ASSERT_GT(Engine::HouseAdNetwork::Current().VisibleBannerHeight(), 0.0f);
    const Engine::Node* band = Engine::Node::Find("HouseAdBanner");
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->ActiveInHierarchy());
    // The band reaches past the window's sides and bottom; its top edge is what counts.
    const float bandTop = BoxOf(band).top;
    ASSERT_GT(bandTop, 10.0f);
    const Engine::PixelBuffer shot =
        Shoot("menu_banner_" + std::to_string(width) + "x" + std::to_string(height));

    for (const char* name :
         {"Level", "Play", "HowToPlay", "Settings", "Exit", "OptionsButton", "StatisticsButton"}) {
        SCOPED_TRACE(name);
        const Engine::Node* button = Engine::Node::Find(name);
        ASSERT_NE(button, nullptr);
        const ScreenBox box = BoxOf(button);
        EXPECT_TRUE(box.left >= 0.0f && box.right <= static_cast<float>(width) && box.bottom >= bandTop &&
                    box.top <= static_cast<float>(height))
            << "at " << Text(box) << ", the band's top at " << bandTop;
        // A finger on the button's lowest part lands on the button, not on the band.
        const Engine::Vector2 low{(box.left + box.right) * 0.5f, box.bottom + 3.0f};
        const Engine::Node* hit = Engine::EventSystem::Current().ClickTargetAt(low);
        EXPECT_TRUE(hit == button) << "a tap there reaches " << (hit != nullptr ? hit->Name() : "nothing");
        // No white of the band shows over the button's face.
        EXPECT_LT(ScreenPixels::ShareIn(shot, box, ScreenPixels::PureWhite), 0.02) << Text(box);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainMenuBannerTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{320, 960}, std::pair{400, 900},
                                           std::pair{320, 480}, std::pair{900, 700}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
