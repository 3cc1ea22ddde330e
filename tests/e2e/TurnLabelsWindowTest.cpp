// The turn labels in the score boxes ("Your turn", "Thinking..."), as a player reads them: however many
// tiles the computer holds, its row never covers them, and the Menu button beside the row never
// covers one of its tiles, at every supported size.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowSizes.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace View = VornTemplates::Domino::View;

// The labels' colours: the player's blue and the computer's red.
bool PlayerBlue(Engine::Color c) {
    return c.b > 0.8f && c.g > 0.5f && c.g < 0.8f && c.r < 0.5f;
}
bool ComputerRed(Engine::Color c) {
    return c.r > 0.8f && c.g > 0.3f && c.g < 0.55f && c.b > 0.2f && c.b < 0.5f;
}

class TurnLabelsWindowTest : public WindowedMatchFixture {
protected:
    // The computer holds `tiles` tiles, the player seven; the boneyard keeps the rest.
    void DealComputer(std::size_t tiles) {
        PipsList set;
        for (int up = 0; up <= 6; ++up) {
            for (int down = up; down <= 6; ++down) {
                set.emplace_back(up, down);
            }
        }
        const auto at = [&set](std::size_t i) { return set.begin() + static_cast<std::ptrdiff_t>(i); };
        SetPosition(PipsList(at(0), at(7)), PipsList(at(7), at(7 + tiles)),
                    PipsList(at(7 + tiles), set.end()));
    }

    // The label is on, its words drawn in its colour, and no tile of the computer's row lies over it.
    template <typename Ink>
    void ExpectUncovered(const char* name, Ink ink, const std::string& shotName) {
        const Engine::Node* label = Engine::Node::Find(name);
        ASSERT_NE(label, nullptr) << name << " shows";
        const Engine::PixelBuffer shot = Shoot(shotName);
        const ScreenBox box = BoxOnScreen(label);
        EXPECT_TRUE(InsideWindow(box)) << name << " at " << box;
        EXPECT_GT(ScreenPixels::ShareIn(shot, box, ink), 0.03) << name << " reads";
        for (const View::DominoTileView* tile : Hands()->TilesUIPlayer2Views()) {
            EXPECT_FALSE(Overlap(BoxOnScreen(tile->GetNode()), box))
                << name << " under the computer's tile at " << BoxOnScreen(tile->GetNode());
        }
    }
};

TEST_F(TurnLabelsWindowTest, NoHandOfTheComputerCoversEitherLabelAtAnySize) {
    for (const std::size_t tiles : {7u, 10u, 14u, 21u}) {
        DealComputer(tiles);
        for (const auto& [width, height] : kSupportedWindowSizes) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size + ", the computer holding " + std::to_string(tiles));
            Resize(width, height);
            StepSeconds(1.0, kFrame);
            ExpectUncovered("PlayerScoreTurn", PlayerBlue, "your_turn_" + size + "_" + std::to_string(tiles));
        }
    }
    // The computer's turn, from its largest hand on: at each size the player lays a tile and the
    // computer thinks.
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size + ", on the computer's turn");
        Resize(width, height);
        ASSERT_TRUE(WaitForHumanTurn());
        View::DominoTileView* tile = PlayableHandTile();
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(PlayToBoard(tile, kFrame));
        const Engine::Node* thinking = nullptr;
        for (int frame = 0; frame < 40 && thinking == nullptr; ++frame) {
            StepFrame(kFrame);
            thinking = Engine::Node::Find("ComputerScoreTurn");
        }
        ExpectUncovered("ComputerScoreTurn", ComputerRed, "thinking_" + size);
    }
}

TEST_F(TurnLabelsWindowTest, TheMenuButtonNeverCoversATileOfTheComputersRow) {
    for (const std::size_t tiles : {7u, 10u, 14u, 21u}) {
        DealComputer(tiles);
        for (const auto& [width, height] : kSupportedWindowSizes) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ", the computer holding " +
                         std::to_string(tiles));
            Resize(width, height);
            const ScreenBox menu = BoxOnScreen(Engine::Node::Find("MenuButton"));
            ASSERT_EQ(Hands()->TilesUIPlayer2Views().size(), tiles);
            for (const View::DominoTileView* tile : Hands()->TilesUIPlayer2Views()) {
                const ScreenBox box = BoxOnScreen(tile->GetNode());
                EXPECT_TRUE(InsideWindow(box)) << box;
                EXPECT_FALSE(Overlap(box, menu))
                    << "the tile at " << box << " under the Menu button at " << menu;
            }
        }
    }
}

}  // namespace
