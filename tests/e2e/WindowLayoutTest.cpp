/*
 * Takes one live match window through six sizes and checks each layout from two sources: the
 * nodes' boxes on screen and the pixels of a screenshot. The sizes run in the same match, so each
 * layout starts from the one before it and not from a fresh scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;

// A real window under the virtual display, resized as a player drags its border: whatever its size,
// the hand is whole on screen and the panels that wait outside stay outside.
class WindowLayoutTest : public WindowedMatchFixture {
protected:
    void SetUp() override {
        // Set before the base set-up runs, so the flag is already in place for whatever that
        // set-up builds.
        withCheats = true;
        WindowedMatchFixture::SetUp();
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
        // Asserted, because the boxes and pixels below say nothing about a size the window did not
        // take.
        ASSERT_EQ(Engine::Screen::Width(), size.width);
        ASSERT_EQ(Engine::Screen::Height(), size.height);
        const Engine::PixelBuffer shot =
            Shoot("layout_" + std::to_string(size.width) + "x" + std::to_string(size.height));
        ASSERT_EQ(shot.Width(), size.width);

        for (const char* panel : {"BoneyardPanel", "CheatsPanel"}) {
            const ScreenBox box = BoxOnScreen(Engine::Node::Find(panel));
            EXPECT_TRUE(OutsideWindow(box)) << panel << " at " << box;
        }
        const auto& hand = Hands()->TilesUIPlayer1Views();
        ASSERT_EQ(hand.size(), 7u);
        for (const View::DominoTileView* tile : hand) {
            const ScreenBox box = BoxOnScreen(tile->GetNode());
            EXPECT_TRUE(InsideWindow(box)) << tile->GetNode()->Name();
            // A tile in the right place but covered by something would pass the box check alone,
            // so over 40% of its box must also be ivory.
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Ivory), 0.4)
                << tile->GetNode()->Name() << " shows its face";
        }
    }
}

}  // namespace
