#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/GameSceneFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;

// A real window under the virtual display, resized as a player drags its border: whatever its size,
// the hand is whole on screen and the panels that wait outside stay outside.
class WindowLayoutTest : public GameSceneFixture {
protected:
    struct Box {
        float left, bottom, right, top;  // screen pixels, y up
    };

    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!OpenWindow(540, 960)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        LoadScene();
        StartMatch();
    }

    static Box BoxOf(const Engine::Node* node) {
        Engine::Vector3 corners[4];
        node->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Engine::Vector3& corner : corners) {
            const Engine::Vector2 p = ScreenOf(corner);
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        }
        return box;
    }

    static bool Inside(const Box& b) {
        return b.left >= 0.0f && b.bottom >= 0.0f && b.right <= static_cast<float>(Engine::Screen::Width()) &&
               b.top <= static_cast<float>(Engine::Screen::Height());
    }

    static bool Outside(const Box& b) {
        return b.right <= 0.0f || b.top <= 0.0f || b.left >= static_cast<float>(Engine::Screen::Width()) ||
               b.bottom >= static_cast<float>(Engine::Screen::Height());
    }

    // The share of ivory (tile face) pixels in a screen box of the screenshot.
    static double IvoryShare(const Engine::PixelBuffer& shot, const Box& b) {
        int hits = 0;
        int total = 0;
        for (int y = static_cast<int>(shot.Height() - b.top) + 2;
             y < static_cast<int>(shot.Height() - b.bottom) - 2; ++y) {
            for (int x = static_cast<int>(b.left) + 2; x < static_cast<int>(b.right) - 2; ++x) {
                const Engine::Color c = shot.Get(x, y);
                hits += c.r > 0.85f && c.g > 0.82f && c.b > 0.7f ? 1 : 0;
                ++total;
            }
        }
        return total > 0 ? static_cast<double>(hits) / total : 0.0;
    }
};

TEST_F(WindowLayoutTest, TheHandIsWholeAndTheHiddenPanelsStayOutAtEverySize) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{320, 960}, {900, 700}, {400, 900}, {320, 480}, {1024, 768}, {540, 960}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        Resize(size.width, size.height);
        ASSERT_EQ(Engine::Screen::Width(), size.width);
        ASSERT_EQ(Engine::Screen::Height(), size.height);
        const Engine::PixelBuffer shot =
            Shoot("layout_" + std::to_string(size.width) + "x" + std::to_string(size.height));
        ASSERT_EQ(shot.Width(), size.width);

        for (const char* panel : {"BoneyardPanel", "CheatsPanel"}) {
            const Box box = BoxOf(Engine::Node::Find(panel));
            EXPECT_TRUE(Outside(box))
                << panel << " at " << box.left << ".." << box.right << " x " << box.bottom << ".." << box.top;
        }
        const auto& hand = Hands()->TilesUIPlayer1Views();
        ASSERT_EQ(hand.size(), 7u);
        for (const View::DominoTileView* tile : hand) {
            const Box box = BoxOf(tile->GetNode());
            EXPECT_TRUE(Inside(box)) << tile->GetNode()->Name();
            EXPECT_GT(IvoryShare(shot, box), 0.4) << tile->GetNode()->Name() << " shows its face";
        }
    }
}

}  // namespace
