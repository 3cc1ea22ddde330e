// The ring around the last tile each side laid, as a player sees it: in that side's own colour, whole
// around the tile, at every supported size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"
#include "support/ScreenBox.h"
#include "support/WindowSizes.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using VornTemplates::Domino::Model::Owner;

// Plays one exchange of tiles, then at each supported window size takes one screenshot and
// measures both sides' rings on it. For each side, LastOf finds the tile, BoxOf gives its place on
// screen, and RingShare counts how much of a thin frame around that box has the side's colour. The
// match is played once and carried through the resizes, so the same two tiles are measured each
// time.
struct Side {
    const char* name;
    Owner owner;
    Engine::Color colour;
};
// The sides' colours as the score bar shows them.
const Side kSides[] = {{"the player's", Owner::Player1, Engine::Color::FromBytes(90, 170, 255)},
                       {"the computer's", Owner::Player2, Engine::Color::FromBytes(240, 110, 90)}};

bool Near(Engine::Color a, Engine::Color b) {
    // Applied to each channel alone, about 30 steps of 255: a red of 90 accepts 60 to 120, so the
    // sides' reds, 90 and 240, can't be confused.
    constexpr float kTolerance = 0.12f;
    return std::abs(a.r - b.r) < kTolerance && std::abs(a.g - b.g) < kTolerance &&
           std::abs(a.b - b.b) < kTolerance;
}

class LastMoveOutlineWindowTest : public WindowedMatchFixture {
protected:
    static const Controller::DominoTileWorld* LastOf(Owner owner) {
        const auto& laid = Match()->tilesCollections.MovementsDone();
        // Searches from the back, so the first match is the owner's latest entry.
        for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
            if ((*it)->TileOwner == owner) {
                return *it;
            }
        }
        return nullptr;
    }

    // The share of the side's colour in the frame just outside the tile, between a tenth and seven
    // tenths of the ring's room (a sixteenth of the tile's length) from its edge.
    static double RingShare(const Engine::PixelBuffer& shot, const ScreenBox& tile, Engine::Color colour) {
        // For a tile 160 by 80 pixels the room is 10, so the frame runs from 1 to 7 pixels outside
        // the edge.
        const float room = std::max(tile.right - tile.left, tile.top - tile.bottom) / 16.0f;
        const ScreenBox inner{tile.left - 0.1f * room, tile.bottom - 0.1f * room, tile.right + 0.1f * room,
                              tile.top + 0.1f * room};
        const ScreenBox outer{tile.left - 0.7f * room, tile.bottom - 0.7f * room, tile.right + 0.7f * room,
                              tile.top + 0.7f * room};
        int hits = 0;
        int total = 0;
        // Rounding inwards keeps to whole pixels: edges at 100.3 and 200.7 give rows 101 to 199.
        for (int y = static_cast<int>(std::ceil(outer.bottom)); y < static_cast<int>(outer.top); ++y) {
            for (int x = static_cast<int>(std::ceil(outer.left)); x < static_cast<int>(outer.right); ++x) {
                const float cx = static_cast<float>(x) + 0.5f;
                const float cy = static_cast<float>(y) + 0.5f;
                const bool inRing =
                    !(cx > inner.left && cx < inner.right && cy > inner.bottom && cy < inner.top);
                // Pixels beyond the window are left out of the total too, so they don't lower the
                // share.
                if (!inRing || x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) {
                    continue;
                }
                ++total;
                // The box counts y upwards but the picture's rows run down, so y 0 reads the last
                // row.
                hits += Near(shot.Get(x, shot.Height() - 1 - y), colour) ? 1 : 0;
            }
        }
        // With no pixel counted the share is 0, which fails the test's check.
        return total > 0 ? static_cast<double>(hits) / total : 0.0;
    }
};

TEST_F(LastMoveOutlineWindowTest, EachSidesLastTileIsRingedInItsOwnColourAtEverySize) {
    ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    ASSERT_TRUE(WaitForHumanTurn()) << "the computer answered";
    for (const auto& [width, height] : kSupportedWindowSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        Resize(width, height);
        StepSeconds(1.0, kFrame);
        const Engine::PixelBuffer shot = Shoot("last_moves_" + size);
        for (const Side& side : kSides) {
            SCOPED_TRACE(size + ", " + side.name + " last tile");
            const Controller::DominoTileWorld* tile = LastOf(side.owner);
            ASSERT_NE(tile, nullptr);
            const ScreenBox box = BoxOf(tile);
            EXPECT_TRUE(InsideWindow(box)) << box;
            EXPECT_GT(RingShare(shot, box, side.colour), 0.6) << "ring around " << box;
        }
    }
}

}  // namespace
