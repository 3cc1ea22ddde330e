// The How to play pages in a real window, as a player reads them: every page's words drawn inside their
// box (none spilling down towards the tiles), in letters large enough to read, at every supported
// size; the scoring page says how a double at an end counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"

namespace {

using Engine::Node;

constexpr int kPages = 4;
// The smallest letters, in pixels of font size, that read without effort on a phone.
constexpr float kReadableFontPixels = 10.0f;

// The pager's panel on the main menu (the menu's button has the same name).
const Node* Panel() {
    return Node::Find("MainMenu")->FindChild("HowToPlay");
}

const Node* ShownPage() {
    const Node* pages = Panel()->FindChild("Pages");
    for (const Node* page : pages->Children()) {
        if (page->ActiveSelf()) {
            return page;
        }
    }
    return nullptr;
}

class HowToPlayWindowTest : public GameSceneFixture {};

TEST_F(HowToPlayWindowTest, EveryPageReadsWholeInsideItsBoxAtEverySize) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    LoadScene();
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Resize(width, height);
        Tap(Node::Find("MainButtons")->FindChild("HowToPlay"));
        for (int index = 0; index < kPages; ++index) {
            // The pager reopens on the page read last: each page is reached by its dot.
            Tap(Panel()->FindChild("Dots/Dot" + std::to_string(index)));
            const Node* page = ShownPage();
            ASSERT_NE(page, nullptr);
            const Node* body = page->FindChild("Text");
            const std::string title = page->FindChild("Title")->GetComponent<Engine::Text>()->GetText();
            SCOPED_TRACE(size + ", page \"" + title + "\"");
            const Engine::PixelBuffer shot = Shoot("how_to_play_" + size + "_" + std::to_string(index));
            const ScreenBox box = BoxOnScreen(body);
            EXPECT_TRUE(InsideWindow(box)) << box;
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Light), 0.01) << "the words are drawn";

            // Between the words' box and the tiles under it lies only the panel: words that do not fit
            // run on below their box.
            float tilesTop = box.bottom - 40.0f;
            for (const Node* tile : page->FindChild("Tiles")->Children()) {
                tilesTop = std::max(tilesTop, BoxOnScreen(tile).top);
            }
            ASSERT_LT(tilesTop + 2.0f, box.bottom) << "room between the words and the tiles";
            const ScreenBox below{box.left, tilesTop + 2.0f, box.right, box.bottom};
            EXPECT_EQ(ScreenPixels::ShareIn(shot, below, ScreenPixels::Light, 0), 0.0)
                << "words spill below their box " << box << " over " << below;

            const auto* rect = body->GetComponent<Engine::RectTransform>();
            const float pixelsPerUnit = (box.right - box.left) / rect->GetRect().width;
            EXPECT_GE(body->GetComponent<Engine::Text>()->FontSize() * pixelsPerUnit, kReadableFontPixels);

            if (index == 1) {
                EXPECT_EQ(title, "Score in fives");
                EXPECT_NE(
                    body->GetComponent<Engine::Text>()->GetText().find("Any other double at an end lies "
                                                                       "across the line and counts once"),
                    std::string::npos);
            }
        }
        Tap(Panel()->FindChild("Back"));
    }
}

}  // namespace
