#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "domino/controller/ContentLoader.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "support/ScreenBox.h"
#include "support/ScreenPixels.h"
#include "support/WindowedMatchFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace Model = VornTemplates::Domino::Model;
namespace View = VornTemplates::Domino::View;

// The boneyard panel in a real window under the virtual display: while it is in, the line of play
// with its open ends and the whole hand stay in sight, at every window size.
class BoneyardPanelTest : public WindowedMatchFixture {
protected:
    // A laid tile with a side still free, as the match has it.
    static bool HasOpenEnd(const Controller::DominoTileWorld* tile) {
        const std::vector<Controller::DominoTileWorld*> open = Match()->tilesCollections.GetOpenTiles();
        return std::find(open.begin(), open.end(), tile) != open.end();
    }
};

TEST_F(BoneyardPanelTest, WhileThePlayerDrawsTheOpenEndsAndTheHandStayInSight) {
    // A line of play some turns long.
    for (int turn = 0; turn < 4; ++turn) {
        View::DominoTileView* playable = PlayableHandTile();
        if (playable == nullptr) {
            break;
        }
        ASSERT_TRUE(PlayToBoard(playable));
        ASSERT_TRUE(WaitForHumanTurn());
    }
    const auto& laid = Match()->tilesCollections.MovementsDone();
    ASSERT_GE(laid.size(), 5u);

    View::IBoneyardView* boneyard = Controller::DependencyCache::BoneyardView();
    ASSERT_NE(boneyard, nullptr);
    boneyard->Open();
    const Engine::Node* panelNode = Engine::Node::Find("BoneyardPanel");
    ASSERT_NE(panelNode, nullptr);

    struct Size {
        int width, height;
    };
    // Resized while the panel is in, as a player may turn a phone.
    for (const Size size : {Size{540, 960}, Size{320, 960}, Size{900, 700}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        Resize(size.width, size.height);
        // The slide and the camera's glide.
        StepSeconds(1.5, kFrame);
        ASSERT_EQ(Engine::Screen::Width(), size.width);
        const Engine::PixelBuffer shot = Shoot("boneyard_" + name);

        const ScreenBox panel = BoxOnScreen(panelNode);
        EXPECT_TRUE(InsideWindow(panel)) << "the panel is wholly in: " << ToString(panel);
        const ScreenBox handRow = BoxOnScreen(Engine::Node::Find("RootPlayer"));
        const ScreenBox computerRow = BoxOnScreen(Engine::Node::Find("RootAI"));

        int openEnds = 0;
        for (const Controller::DominoTileWorld* tile : laid) {
            const ScreenBox box = BoxOf(tile);
            const std::string what = tile->GetNode()->Name() + " at " + ToString(box);
            EXPECT_TRUE(InsideWindow(box)) << what;
            EXPECT_FALSE(Overlap(box, panel)) << what << " under the panel " << ToString(panel);
            EXPECT_FALSE(Overlap(box, handRow)) << what << " under the hand";
            EXPECT_FALSE(Overlap(box, computerRow)) << what << " under the computer's row";
            if (HasOpenEnd(tile)) {
                ++openEnds;
                EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Ivory), 0.3)
                    << what << " shows its face";
            }
        }
        EXPECT_GE(openEnds, 2);

        const auto& hand = Hands()->TilesUIPlayer1Views();
        ASSERT_FALSE(hand.empty());
        for (const View::DominoTileView* tile : hand) {
            const ScreenBox box = BoxOnScreen(tile->GetNode());
            const std::string what = tile->GetNode()->Name() + " at " + ToString(box);
            EXPECT_TRUE(InsideWindow(box)) << what;
            EXPECT_FALSE(Overlap(box, panel)) << what << " under the panel " << ToString(panel);
            EXPECT_GT(ScreenPixels::ShareIn(shot, box, ScreenPixels::Ivory), 0.4)
                << what << " shows its face";
        }
    }

    // Out again, it stays out of a window resized after it left.
    boneyard->Close();
    StepSeconds(1.0, kFrame);
    Resize(540, 960);
    EXPECT_TRUE(OutsideWindow(BoxOnScreen(panelNode))) << ToString(BoxOnScreen(panelNode));
}

// The largest set the loader accepts leaves 14 tiles in the boneyard after the deal: the panel shows
// every one of them, within the window at every size the game supports, and the counter says as many.
// Drawing from it keeps the two in step until it is empty.
TEST_F(BoneyardPanelTest, EveryBoneyardTileOfTheLargestSetShowsInThePanelAndTheCounterAgrees) {
    const int dealt = 14;
    ASSERT_EQ(Match()->tilesCollections.BoneyardCount(), Controller::ContentLoader::kMaximumTiles - dealt);
    View::IBoneyardView* boneyard = Controller::DependencyCache::BoneyardView();
    ASSERT_NE(boneyard, nullptr);
    boneyard->Open();
    const Engine::Node* panelNode = Engine::Node::Find("BoneyardPanel");
    const Engine::Node* counterNode = Engine::Node::Find("Boneyard");
    ASSERT_NE(panelNode, nullptr);
    ASSERT_NE(counterNode, nullptr);
    const auto* counter = counterNode->GetComponent<Engine::Text>();
    ASSERT_NE(counter, nullptr);

    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{320, 960}, Size{400, 900}, Size{320, 480}, Size{900, 700}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        Resize(size.width, size.height);
        StepSeconds(1.5, kFrame);
        const ScreenBox panel = BoxOnScreen(panelNode);
        EXPECT_TRUE(InsideWindow(panel)) << ToString(panel);
        int shown = 0;
        for (const View::DominoTileView* tile : Hands()->TilesUIBoneyard()) {
            if (!tile->GetNode()->ActiveInHierarchy()) {
                continue;
            }
            const ScreenBox box = BoxOnScreen(tile->GetNode());
            EXPECT_TRUE(Encloses(panel, box)) << tile->GetNode()->Name() << " at " << ToString(box);
            EXPECT_TRUE(InsideWindow(box)) << tile->GetNode()->Name() << " at " << ToString(box);
            ++shown;
        }
        EXPECT_EQ(shown, Match()->tilesCollections.BoneyardCount());
        EXPECT_EQ(counter->GetText(), "Boneyard " + std::to_string(shown));
    }
}

// With the whole boneyard drawn, one hand of the largest accepted set holds 21 tiles: each of them
// still lies wholly in the window, uncovered by its neighbours, at every supported size, in the
// player's row and in the computer's.
TEST_F(BoneyardPanelTest, TheLargestHandsOfTheLargestSetFitTheWindowAtEverySize) {
    PipsList set;
    for (int up = 0; up <= 6; ++up) {
        for (int down = up; down <= 6; ++down) {
            set.emplace_back(up, down);
        }
    }
    ASSERT_EQ(set.size(), static_cast<std::size_t>(Controller::ContentLoader::kMaximumTiles));
    const std::size_t largest = set.size() - 7;
    const PipsList big(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(largest));
    const PipsList small(set.begin() + static_cast<std::ptrdiff_t>(largest), set.end());
    for (const bool playersHand : {true, false}) {
        SCOPED_TRACE(playersHand ? "the player's hand" : "the computer's hand");
        if (playersHand) {
            SetPosition(big, small, {});
        } else {
            SetPosition(small, big, {});
        }
        struct Size {
            int width, height;
        };
        for (const Size size :
             {Size{540, 960}, Size{320, 960}, Size{400, 900}, Size{320, 480}, Size{900, 700}}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
            Resize(size.width, size.height);
            StepSeconds(1.0, kFrame);
            std::vector<ScreenBox> boxes;
            for (const View::DominoTileView* view :
                 playersHand ? Hands()->TilesUIPlayer1Views() : Hands()->TilesUIPlayer2Views()) {
                boxes.push_back(BoxOnScreen(view->GetNode()));
            }
            ASSERT_EQ(boxes.size(), largest);
            std::sort(boxes.begin(), boxes.end(),
                      [](const ScreenBox& a, const ScreenBox& b) { return a.left < b.left; });
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(InsideWindow(boxes[i])) << "tile " << i << " at " << ToString(boxes[i]);
                if (i + 1 < boxes.size()) {
                    EXPECT_LE(boxes[i].right, boxes[i + 1].left + 0.5f) << "tile " << i << " is covered";
                }
            }
        }
    }
}

}  // namespace
