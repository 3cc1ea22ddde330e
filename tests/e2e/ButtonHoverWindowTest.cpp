// A button that goes out of sight under the pointer (the menu hides as Play starts a match) comes back
// at its resting size, the size of the buttons beside it, in a real window.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

class ButtonHoverWindowTest : public GameSceneFixture {
protected:
    static float Width(const char* name) {
        const ScreenBox box = BoxOnScreen(Engine::Node::Find(name));
        return box.right - box.left;
    }
};

TEST_F(ButtonHoverWindowTest, AButtonHiddenUnderThePointerComesBackAtItsRestingSize) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    for (const auto& [width, height] : kSupportedWindowSizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Resize(width, height);
        // The menu settles first (its column may still be placed or animated in the first frames).
        StepSeconds(2.0, kFrame);
        const float resting = Width("Play");
        const ScreenBox restingBox = BoxOnScreen(Engine::Node::Find("Play"));
        Hover(Engine::Node::Find("Play"));
        StepSeconds(0.5, kFrame);
        ASSERT_GT(Width("Play"), resting + 2.0f) << "the pointer over it enlarges it";

        // Play starts the match: the menu goes with the pointer still where Play was.
        StartMatch();
        Tap(Engine::Node::Find("MenuButton"));
        Tap(PopupButton(OpenPopup("Settings"), "Main Menu"));
        Tap(PopupButton(OpenPopup("Leave the match?"), "Leave"));
        ASSERT_TRUE(Engine::Node::Find("MainMenu")->ActiveSelf());
        const Engine::PixelBuffer shot =
            Shoot("menu_again_" + std::to_string(width) + "x" + std::to_string(height));
        EXPECT_NEAR(Width("Play"), resting, 1.0f) << "back on the menu at its resting size";
        // Just right of where it rests nothing of it is drawn (an enlarged button would reach there).
        const ScreenBox beside{restingBox.right + 2.0f, restingBox.bottom + 10.0f, restingBox.right + 7.0f,
                               restingBox.top - 10.0f};
        EXPECT_LT(ScreenPixels::ShareIn(shot, beside, ScreenPixels::Orange, 0), 0.1);
        PointerAway();
    }
}

}  // namespace
