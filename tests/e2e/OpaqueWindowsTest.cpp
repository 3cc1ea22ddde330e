#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// The boxes of everything the window draws on its background (buttons, switches, words), a few
// pixels wider for the shadows under the buttons.
void OwnParts(const Node* node, std::vector<ScreenBox>& parts) {
    for (const Node* child : node->Children()) {
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        if (child->GetComponent<Engine::Image>() != nullptr ||
            child->GetComponent<Engine::Text>() != nullptr) {
            constexpr float kShadow = 8.0f;
            const ScreenBox box = BoxOnScreen(child);
            parts.push_back(
                {box.left - kShadow, box.bottom - kShadow, box.right + kShadow, box.top + kShadow});
        }
        OwnParts(child, parts);
    }
}

bool Holds(const ScreenBox& box, Engine::Vector2 at) {
    return at.x >= box.left && at.x <= box.right && at.y >= box.bottom && at.y <= box.top;
}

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
    // Where the window lies over the menu's Play button (a few pixels in from the window's rounded
    // edge) and none of the window's own controls and words is drawn, the window's own colour is what
    // shows: nothing of the orange button under it. (The window's buttons may be orange themselves.)
    const Node* front = window.window();
    const ScreenBox over = BoxOnScreen(front);
    constexpr float kInset = 12.0f;
    const ScreenBox probe{std::max(box.left, over.left + kInset), std::max(box.bottom, over.bottom + kInset),
                          std::min(box.right, over.right - kInset), std::min(box.top, over.top - kInset)};
    ASSERT_LT(probe.left, probe.right);
    ASSERT_LT(probe.bottom, probe.top) << "the window covers part of Play";
    std::vector<ScreenBox> own;
    OwnParts(front, own);
    int background = 0;
    int looked = 0;
    for (int y = static_cast<int>(probe.bottom); y < static_cast<int>(probe.top); ++y) {
        for (int x = static_cast<int>(probe.left); x < static_cast<int>(probe.right); ++x) {
            const Engine::Vector2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (std::any_of(own.begin(), own.end(),
                            [at](const ScreenBox& part) { return Holds(part, at); })) {
                continue;
            }
            ++looked;
            background += WindowColour(shot.Get(x, shot.Height() - 1 - y)) ? 1 : 0;
        }
    }
    ASSERT_GT(looked, 200) << window.name << ": too little of the window's own background over Play";
    EXPECT_GT(static_cast<double>(background) / looked, 0.95) << window.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, OpaqueWindowsTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kWindows[info.param].name);
                         });

}  // namespace
