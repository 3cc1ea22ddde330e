// The counters over the hand, as a player reads them: names that say what they count, each whole and
// apart at every size, and never a move counted half (the board count and the open tiles agree while
// a tile slides onto the line).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"
#include "support/WindowedMatchFixture.h"

namespace {

// The counters' dimmed ivory over the felt.
bool CounterInk(Engine::Color c) {
    return c.r > 0.5f && c.g > 0.5f && c.b > 0.45f;
}

class CountersWindowTest : public WindowedMatchFixture {
protected:
    static const Engine::Node* Counter(const char* name) {
        return Engine::Node::Find("Statistics")->FindChild(name);
    }
    static std::string Read(const char* name) {
        return Counter(name)->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(CountersWindowTest, WhileTheOpeningTileSlidesTheCountersNeverDisagree) {
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Resize(width, height);
        if (Match()->tilesCollections.MovementsDoneCount() > 0) {
            // A new match on an empty board, by way of the main menu.
            Tap(Engine::Node::Find("MenuButton"));
            Tap(PopupButton(OpenPopup("Settings"), "Main Menu"));
            Tap(PopupButton(OpenPopup("Leave the match?"), "Leave"));
            StartMatch();
        }
        const Engine::Vector2 from = ScreenOf(PlayableHandTile()->GetNode());
        const Engine::Vector2 to{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.55f};
        Engine::EventSystem::Current().PointerDown(from);
        for (int i = 1; i <= 4; ++i) {
            StepFrame(kFrame);
            Engine::EventSystem::Current().PointerMove(Engine::Vector2::Lerp(from, to, i / 4.0f));
        }
        Engine::EventSystem::Current().PointerUp(to);
        bool sawBefore = false;
        bool sawAfter = false;
        for (int frame = 0; frame < 20; ++frame) {
            StepFrame(kFrame);
            const std::string board = Read("Board");
            const std::string open = Read("Opens");
            const std::string ends = Engine::Node::Find("PlayFeedback")
                                         ->FindChild("OpenEnds")
                                         ->GetComponent<Engine::Text>()
                                         ->GetText();
            SCOPED_TRACE(board + " / " + open + " / " + ends);
            EXPECT_EQ(open.rfind("Tiles with open ends ", 0), 0u) << "the count says what it counts";
            if (board == "Board 0") {
                EXPECT_EQ(open, "Tiles with open ends 0");
                EXPECT_EQ(ends, "") << "no total for a board without tiles";
                sawBefore = true;
            } else {
                EXPECT_EQ(board, "Board 1");
                EXPECT_EQ(open, "Tiles with open ends 1");
                EXPECT_EQ(ends.rfind("Open ends ", 0), 0u);
                sawAfter = true;
            }
        }
        EXPECT_TRUE(sawBefore) << "a frame of the slide was looked at";
        EXPECT_TRUE(sawAfter);
        // What the counters say is what the player sees: each inside the window, drawn.
        const Engine::PixelBuffer shot = Shoot("counters_after_slide_" + size);
        for (const char* name : {"Board", "Opens"}) {
            EXPECT_TRUE(InsideWindow(BoxOnScreen(Counter(name)))) << name;
            EXPECT_GT(ScreenPixels::ShareIn(shot, BoxOnScreen(Counter(name)), CounterInk), 0.01) << name;
        }
    }
}

TEST_F(CountersWindowTest, EachCounterIsWholeAndApartAtEverySize) {
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Resize(width, height);
        const Engine::PixelBuffer shot = Shoot("counters_" + size);
        const char* names[] = {"Board", "Boneyard", "Opens"};
        for (int i = 0; i < 3; ++i) {
            const ScreenBox box = BoxOnScreen(Counter(names[i]));
            EXPECT_TRUE(InsideWindow(box)) << names[i] << " at " << box;
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, CounterInk), 0.01) << names[i] << " reads";
            // The words fit on their line: one too long for its box wraps, and spills over its top.
            const ScreenBox above{box.left, box.top, box.right, box.top + 12.0f};
            EXPECT_LT(ScreenPixels::ShareIn(shot, above, CounterInk, 0), 0.005) << names[i] << " spills";
            for (int j = i + 1; j < 3; ++j) {
                EXPECT_FALSE(Overlap(box, BoxOnScreen(Counter(names[j])))) << names[i] << " and " << names[j];
            }
        }
    }
}

}  // namespace
