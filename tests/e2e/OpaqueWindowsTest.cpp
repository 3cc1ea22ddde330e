#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/PixelBuffer.h"
#include "integration/AppSettings.h"
#include "integration/ConsentDialog.h"
#include "integration/ManagerReview.h"
#include "scenes/BootScene.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"

namespace {

using Engine::Node;

// A window that asks something, opened over the main menu the way the game opens it.
struct AskingWindow {
    const char* name;
    void (*open)(GameSceneFixture& fixture);
    const Node* (*window)();
};

class OpaqueWindowsTest : public GameSceneFixture, public ::testing::WithParamInterface<int> {
public:
    void TapNode(const Node* node) { Tap(node); }
};

const AskingWindow kWindows[] = {
    {"Options",
     [](GameSceneFixture& f) { static_cast<OpaqueWindowsTest&>(f).TapNode(Node::Find("OptionsButton")); },
     []() -> const Node* { return Node::Find("Options")->FindChild("Window"); }},
    {"ReviewQuestion", [](GameSceneFixture&) { ManagerReview::Instance()->menuReview->SetActive(true); },
     []() -> const Node* { return ManagerReview::Instance()->menuReview->FindChild("Window"); }},
    {"ConsentDialog", [](GameSceneFixture&) { ConsentDialog::Instance()->Show(nullptr); },
     []() -> const Node* { return ConsentDialog::Instance()->panel->FindChild("Window"); }},
};

// The window's own colour, the one of the game's popups.
bool WindowColour(Engine::Color c) {
    return std::abs(c.r * 255.0f - 20.0f) < 4.0f && std::abs(c.g * 255.0f - 52.0f) < 4.0f &&
           std::abs(c.b * 255.0f - 36.0f) < 4.0f;
}

TEST_P(OpaqueWindowsTest, NothingOfTheMenuShowsThroughTheWindow) {
    const AskingWindow& window = kWindows[GetParam()];
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    // The boot's windows, made once the game's pictures are there, as they are by the time the boot runs.
    Scenes::BootScene::CreateServiceObjects(AppSettings{});
    StepSeconds(2.0, kFrame);
    const Node* play = Node::Find("Play");
    ASSERT_NE(play, nullptr);
    const ScreenBox box = BoxOnScreen(play);
    window.open(*this);
    StepSeconds(1.0, kFrame);
    const Engine::PixelBuffer shot = Shoot(std::string("opaque-") + window.name);
    const double width = shot.Width();
    const double height = shot.Height();
    // Where the window lies over the menu's Play button (a few pixels in from the window's rounded
    // edge), the window's own colour is what shows: nothing of the orange button under it.
    const ScreenBox over = BoxOnScreen(window.window());
    constexpr float kInset = 12.0f;
    const ScreenBox probe{std::max(box.left, over.left + kInset), std::max(box.bottom, over.bottom + kInset),
                          std::min(box.right, over.right - kInset), std::min(box.top, over.top - kInset)};
    ASSERT_LT(probe.left, probe.right);
    ASSERT_LT(probe.bottom, probe.top) << "the window covers part of Play";
    const double share = ShareOf(shot, probe.left / width, (height - probe.top) / height, probe.right / width,
                                 (height - probe.bottom) / height, WindowColour);
    EXPECT_GT(share, 0.25) << window.name << " (its own buttons may cover part of it)";
}

INSTANTIATE_TEST_SUITE_P(Windows, OpaqueWindowsTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kWindows[info.param].name);
                         });

}  // namespace
