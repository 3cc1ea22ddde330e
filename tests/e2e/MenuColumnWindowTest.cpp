// The main menu's column of buttons in a real window: placed once, clear of the ad banner from the
// first frame, so nothing jumps when the banner arrives.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

// The parameter is the window's width and height, and each supported size runs as a test of its
// own.
class MenuColumnWindowTest : public GameSceneFixture,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuColumnWindowTest, TheButtonsStayPutWhenTheBannerArrivesAndStayAboveIt) {
    if (!OpenWindow(GetParam().first, GetParam().second)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    UseHouseAds();
    LoadScene();
    // The first position of Play is only a fair reference while no banner is up, so the test stops
    // here if one already is.
    ASSERT_EQ(Engine::HouseAdNetwork::Current().VisibleBannerHeight(), 0.0f)
        << "no banner on the first frame";
    const ScreenBox before = BoxOnScreen(Engine::Node::Find("Play"));
    // Time for the banner to arrive; the check below makes sure it did, as otherwise an unmoved
    // button would prove nothing.
    StepSeconds(3.0, kFrame);
    ASSERT_GT(Engine::HouseAdNetwork::Current().VisibleBannerHeight(), 0.0f) << "the banner came";
    const Engine::PixelBuffer shot = Shoot("menu_with_banner");
    const ScreenBox after = BoxOnScreen(Engine::Node::Find("Play"));
    EXPECT_NEAR(after.bottom, before.bottom, 0.5f) << "Play moved when the banner came";
    const ScreenBox banner = BoxOnScreen(Engine::Node::Find("HouseAdBanner"));
    // The boxes come from the layout, so this looks at the picture too: more than half of the
    // pixels in Play's box must be orange.
    EXPECT_GT(ScreenPixels::ShareIn(shot, after, ScreenPixels::Orange), 0.5) << "Play is drawn where it is";
    const ScreenBox showcase = BoxOnScreen(Engine::Node::Find("Showcase"));
    for (const char* name : {"Rules", "Target", "Level", "Play", "HowToPlay", "Settings", "Exit"}) {
        // The search stays inside the column, so a node of the same name elsewhere in the scene
        // cannot be measured by mistake.
        const Engine::Node* button = Engine::Node::Find("MainButtons")->FindChild(name);
        ASSERT_NE(button, nullptr) << name;
        const ScreenBox box = BoxOnScreen(button);
        EXPECT_FALSE(Overlap(box, banner)) << name << " under the banner";
        EXPECT_FALSE(Overlap(box, showcase)) << name << " over the showcase tiles";
        EXPECT_TRUE(InsideWindow(box)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuColumnWindowTest, SupportedWindowSizes(), WindowSizeName);

}  // namespace
