#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/EventSystem.h"
#include "integration/AppSettings.h"
#include "integration/ManagerAds.h"
#include "scenes/ServiceObjects.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

constexpr const char* kMenuButtons[] = {
    "Rules", "Target", "Level", "Play", "HowToPlay", "Settings", "Exit", "OptionsButton", "StatisticsButton"};

// The main menu as the player sees it in a real window under the virtual display, at every window
// size: each button whole, in sight and under the finger, its face drawn in one piece.
class MainMenuWindowTest : public GameSceneFixture,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    bool OpenMenu() {
        if (!OpenWindow(GetParam().first, GetParam().second)) {
            return false;
        }
        LoadScene();
        StepSeconds(2.0, kFrame);
        return true;
    }
    std::string SizeName() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }

    // The dark green of the table and of the buttons' shadows; nothing on a button's face (gold, orange,
    // ivory, brown letters) is greener than it is red.
    static bool Behind(Engine::Color c) { return c.g > c.r + 0.03f; }

    // The worst pixel row and column of a button's face (its rounded rim left out): the share of it
    // where what lies behind the button shows through.
    static double WorstLineAcross(const Engine::PixelBuffer& shot, const ScreenBox& box, std::string& where) {
        constexpr int kRim = 5;
        const int x0 = static_cast<int>(box.left) + kRim;
        const int x1 = static_cast<int>(box.right) - kRim;
        const int y0 = shot.Height() - static_cast<int>(box.top) + kRim;
        const int y1 = shot.Height() - static_cast<int>(box.bottom) - kRim;
        double worst = 0.0;
        for (int y = y0; y < y1; ++y) {
            int hits = 0;
            for (int x = x0; x < x1; ++x) {
                hits += Behind(shot.Get(x, y)) ? 1 : 0;
            }
            const double share = static_cast<double>(hits) / std::max(1, x1 - x0);
            if (share > worst) {
                worst = share;
                where = "row " + std::to_string(y);
            }
        }
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int y = y0; y < y1; ++y) {
                hits += Behind(shot.Get(x, y)) ? 1 : 0;
            }
            const double share = static_cast<double>(hits) / std::max(1, y1 - y0);
            if (share > worst) {
                worst = share;
                where = "column " + std::to_string(x);
            }
        }
        return worst;
    }
};

TEST_P(MainMenuWindowTest, EveryMenuButtonIsWholeAndTappableAboveTheBanner) {
    AppSettings settings;
    settings.maxBANNER_ID = "house-banner";
    Scenes::ServiceObjects::CreateSettings(settings);
    if (!OpenMenu()) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    // The banner's request has been answered and the band is up.
    ASSERT_GT(Engine::HouseAdNetwork::Current().VisibleBannerHeight(), 0.0f);
    const Engine::Node* band = Engine::Node::Find("HouseAdBanner");
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->ActiveInHierarchy());
    // The band reaches past the window's sides and bottom; its top edge is what counts.
    const float bandTop = BoxOnScreen(band).top;
    ASSERT_GT(bandTop, 10.0f);
    const Engine::PixelBuffer shot = Shoot("menu_banner_" + SizeName());

    for (const char* name : kMenuButtons) {
        SCOPED_TRACE(name);
        const Engine::Node* button = Engine::Node::Find(name);
        ASSERT_NE(button, nullptr);
        const ScreenBox box = BoxOnScreen(button);
        EXPECT_TRUE(InsideWindow(box) && box.bottom >= bandTop)
            << "at " << box << ", the band's top at " << bandTop;
        // A finger on the button's lowest part lands on the button, not on the band.
        const Engine::Vector2 low{(box.left + box.right) * 0.5f, box.bottom + 3.0f};
        const Engine::Node* hit = Engine::EventSystem::Current().ClickTargetAt(low);
        EXPECT_TRUE(hit == button) << "a tap there reaches " << (hit != nullptr ? hit->Name() : "nothing");
        // No white of the band shows over the button's face.
        EXPECT_LT(ScreenPixels::ShareIn(shot, box, ScreenPixels::PureWhite), 0.02) << box;
    }
}

// A button's picture is stretched from nine pieces; placed at fractions of a pixel they once left a
// line of the table showing through, right across a label.
TEST_P(MainMenuWindowTest, NoLineOfTheTableCrossesAButton) {
    for (const bool banner : {false, true}) {
        SCOPED_TRACE(banner ? "with the banner" : "without a banner");
        if (banner) {
            AppSettings settings;
            settings.maxBANNER_ID = "house-banner";
            Scenes::ServiceObjects::CreateSettings(settings);
            ManagerAds::Init(false);
            StepSeconds(2.0, kFrame);
        } else if (!OpenMenu()) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        const Engine::PixelBuffer shot =
            Shoot(std::string("menu_faces_") + (banner ? "banner_" : "") + SizeName());
        for (const char* name : kMenuButtons) {
            std::string where;
            const ScreenBox box = BoxOnScreen(Engine::Node::Find(name));
            EXPECT_LT(WorstLineAcross(shot, box, where), 0.2) << name << " at " << box << ", " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MainMenuWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{320, 960}, std::pair{400, 900},
                                           std::pair{320, 480}, std::pair{900, 700}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
