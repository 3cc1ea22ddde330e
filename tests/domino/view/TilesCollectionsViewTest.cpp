/*
 * Deals, draws, plays, reveals and resets domino tiles, and checks where each tile's view sits,
 * which node holds it and which side it shows. Tiles are made from models and handed to the hands
 * object, and ViewOf then leads from a tile to the view that displays it. Owner, parent and lists
 * change during the call, while slides need frames, so tests step time before they check a resting
 * place. After a reset the views are back in the pool under the hands node.
 */
#include "domino/view/game/TilesCollectionsView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/view/HandFixture.h"
#include "domino/view/art/GameArt.h"
#include "domino/view/game/DominoTileView.h"
#include "engine/core/Node.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace {
using VornTemplates::Domino::Model::TileFacing;
using VornTemplates::Domino::Model::TilePlace;

const Engine::Sprite* Face(int up, int down) {
    return VornTemplates::Domino::View::GameArt::TileFace(up, down);
}
const Engine::Sprite* Back() {
    return Engine::Sprites::Get("tile_back");
}
}  // namespace

class TilesCollectionsViewTest : public HandFixture {
protected:
    // Tile k gets the values k % 7 and 6 along with the given index, so up to seven tiles have
    // distinct faces. The dealing test counts on the 6 when it looks up the expected face.
    std::vector<TileModel> ModelsWithIndexes(const std::vector<int>& indexes) {
        std::vector<TileModel> models;
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            models.push_back(MakeModel(static_cast<int>(k % 7), 6, indexes[k]));
        }
        return models;
    }
};

// The expected x is keyed by the tile's index, not by its place in the deal, so a shuffled deal
// can share the numbers of a sorted one.
struct LayoutCase {
    std::vector<int> dealtIndexes;
    std::map<int, float> xByIndex;
};

TEST_F(TilesCollectionsViewTest, HandRowCentresTilesAndGivesTheLowestIndexTheLargestX) {
    // Neighbours lie 100.1 apart around 0. For n tiles, the one with rank r from the lowest index
    // sits at ((n - 1) / 2 - r) * 100.1: the first of seven at 300.3, the first of two at 50.05.
    // Gaps between indexes do not matter, only their order.
    const std::vector<LayoutCase> cases = {
        {{0, 1, 2, 3, 4, 5, 6},
         {{0, 300.3f}, {1, 200.2f}, {2, 100.1f}, {3, 0.0f}, {4, -100.1f}, {5, -200.2f}, {6, -300.3f}}},
        {{6, 2, 4, 0, 5, 1, 3},
         {{0, 300.3f}, {1, 200.2f}, {2, 100.1f}, {3, 0.0f}, {4, -100.1f}, {5, -200.2f}, {6, -300.3f}}},
        {{4, 9}, {{4, 50.05f}, {9, -50.05f}}},
        {{8}, {{8, 0.0f}}},
        {{12, 3, 25}, {{3, 100.1f}, {12, 0.0f}, {25, -100.1f}}},
    };
    for (const LayoutCase& c : cases) {
        hands->ResetTiles();
        // The deck is held apart from the views, so both are emptied before the next case deals
        // its own hand.
        collections.GetPlayerDeck(Owner::Player1).clear();
        const Tiles tiles = DealToHuman(ModelsWithIndexes(c.dealtIndexes));
        for (DominoTileWorld* tile : tiles) {
            const Engine::Vector3 local = ViewOf(tile)->GetNode()->LocalPosition();
            EXPECT_NEAR(local.x, c.xByIndex.at(tile->Model.Index), 1e-3f) << "index " << tile->Model.Index;
            EXPECT_NEAR(local.y, 0.0f, 1e-4f);
            EXPECT_NEAR(local.z, 0.0f, 1e-4f);
            EXPECT_EQ(ViewOf(tile)->GetNode()->Parent(), handRow);
        }
    }
}

TEST_F(TilesCollectionsViewTest, DealtTilesStartOneFrameApartAndTurnFaceUpEachOnArrival) {
    const Tiles tiles = MakeTiles(ModelsWithIndexes({0, 1, 2, 3, 4, 5, 6}));
    std::vector<Engine::Vector3> start;
    // A value of -1 means not seen yet, so the loop below keeps only the first frame in which each
    // event shows.
    std::vector<int> firstMoved(tiles.size(), -1);
    std::vector<int> faceUpAt(tiles.size(), -1);
    // Dealt during a frame, as the match does it.
    hands->Invoke("Deal", 0.0f, [&] {
        hands->SetUITiles(tiles, Owner::Player1);
        for (DominoTileWorld* tile : tiles) {
            // Taken in the same callback as the deal, before a later frame can move the view, so
            // any difference from it marks the start of the slide.
            start.push_back(ViewOf(tile)->GetNode()->LocalPosition());
        }
    });
    // The seventh tile starts 6 frames after the first and slides for about 30, so 60 frames leave
    // room for all of them.
    for (int frame = 0; frame < 60; ++frame) {
        StepFrame();
        for (std::size_t j = 0; j < tiles.size(); ++j) {
            DominoTileView* view = ViewOf(tiles[j]);
            if (firstMoved[j] < 0 && !(view->GetNode()->LocalPosition() == start[j])) {
                firstMoved[j] = frame;
            }
            if (faceUpAt[j] < 0 && view->image->OverrideSprite() == Face(tiles[j]->Model.UpValue, 6)) {
                faceUpAt[j] = frame;
            }
        }
    }
    // 0.5 s at 60 frames a second is 30 frames of sliding for each tile.
    for (std::size_t j = 0; j < tiles.size(); ++j) {
        // Counted from the first tile, so the frame in which the deal itself ran does not matter:
        // tile 3 must start, and turn, exactly 3 frames after tile 0.
        EXPECT_EQ(firstMoved[j] - firstMoved[0], static_cast<int>(j)) << j;
        EXPECT_EQ(faceUpAt[j] - faceUpAt[0], static_cast<int>(j)) << j;
        EXPECT_NEAR(faceUpAt[j] - firstMoved[j], 30, 1) << j;
    }
}

TEST_F(TilesCollectionsViewTest, TheComputersHandStaysFaceDown) {
    const Tiles tiles = MakeTiles(ModelsWithIndexes({3, 1}));
    hands->SetUITiles(tiles, Owner::Player2);
    // Longer than the half-second slide, so the tiles have arrived, which is the moment a tile in
    // the player's hand would turn over.
    StepSeconds(1.0);
    ASSERT_EQ(hands->TilesUIPlayer2().size(), 2u);
    for (DominoTileWorld* tile : tiles) {
        EXPECT_EQ(ViewOf(tile)->image->OverrideSprite(), Back());
        EXPECT_EQ(ViewOf(tile)->GetNode()->Parent(), aiRow);
    }
}

TEST_F(TilesCollectionsViewTest, DrawingTurnsTheTileFaceUpBeforeItMovesAndLeavesTheBoneyardInPlace) {
    Tiles boneyard = MakeTiles({MakeModel(1, 2, 10), MakeModel(3, 4, 11), MakeModel(5, 6, 12)});
    for (DominoTileWorld* tile : boneyard) {
        tile->Model.Place = TilePlace::Boneyard;
    }
    hands->SetBoneyardTiles(boneyard);
    // The boneyard is spread out only after a frame. The assertion below guards this, since tiles
    // lying on one spot would prove little about staying in place.
    StepFrame();
    // World positions are compared because the drawn tile changes its parent, which can alter its
    // local position while it stays put on screen.
    const Engine::Vector3 drawnAt = ViewOf(boneyard[0])->GetNode()->Position();
    const Engine::Vector3 secondAt = ViewOf(boneyard[1])->GetNode()->Position();
    const Engine::Vector3 thirdAt = ViewOf(boneyard[2])->GetNode()->Position();
    ASSERT_FALSE(drawnAt == secondAt) << "the grid should have spread the boneyard out";

    hands->AddTileFromBoneyard(boneyard[0], Owner::Player1);
    DominoTileView* drawn = ViewOf(boneyard[0]);
    // No frame has passed since the draw: face, parent, owner and place have changed already, and
    // only the position waits for the slide.
    EXPECT_EQ(drawn->image->OverrideSprite(), Face(1, 2));
    EXPECT_EQ(drawn->GetNode()->Position(), drawnAt);
    EXPECT_EQ(drawn->GetNode()->Parent(), handRow);
    EXPECT_EQ(boneyard[0]->TileOwner, Owner::Player1);
    EXPECT_EQ(boneyard[0]->Model.Place, TilePlace::Player1Stack);

    StepSeconds(1.0);
    // It is the only tile in the hand, so its place is the centre of the row.
    EXPECT_NEAR(drawn->GetNode()->LocalPosition().x, 0.0f, 1e-3f);
    // The remaining tiles do not close the gap, although the boneyard list has shrunk to two.
    EXPECT_EQ(ViewOf(boneyard[1])->GetNode()->Position(), secondAt);
    EXPECT_EQ(ViewOf(boneyard[2])->GetNode()->Position(), thirdAt);
    EXPECT_EQ(hands->TilesUIBoneyard().size(), 2u);
}

TEST_F(TilesCollectionsViewTest, PlayingTheLastTileHidesItAndLogsThatThereIsNothingToOrder) {
    const Tiles tiles = DealToHuman({MakeModel(2, 5, 9)});
    DominoTileView* view = ViewOf(tiles[0]);
    hands->Remove(tiles[0], Owner::Player1);
    EXPECT_FALSE(view->GetNode()->ActiveSelf());
    // The played tile's view leaves the row for the hands node, hidden, and counts as one movement
    // done.
    EXPECT_EQ(view->GetNode()->Parent(), hands->GetNode());
    EXPECT_TRUE(hands->TilesUIPlayer1().empty());
    EXPECT_EQ(hands->MovementsDone().size(), 1u);
    EXPECT_TRUE(LogContains("not tokens to order"));
}

TEST_F(TilesCollectionsViewTest, ResetTakesEveryViewBackAndFansThePoolStack) {
    DealToHuman({MakeModel(2, 5, 9), MakeModel(1, 1, 3)});
    hands->ResetTiles();
    EXPECT_EQ(hands->TilesUI().size(), static_cast<std::size_t>(kPoolSize));
    const std::vector<Engine::Node*> children = hands->GetNode()->Children();
    ASSERT_EQ(children.size(), static_cast<std::size_t>(kPoolSize));
    for (std::size_t k = 0; k < children.size(); ++k) {
        // The offset falls by one for each child, down to 0 for the last: three views would lie at
        // 2, 1 and 0 on both axes.
        const float expected = static_cast<float>(children.size() - 1 - k);
        EXPECT_EQ(children[k]->LocalPosition(), (Engine::Vector3{expected, expected, 0.0f}));
        EXPECT_EQ(children[k]->Name(), "DominoTileUI");
    }
    for (DominoTileView* view : pool) {
        // A view in the pool keeps neither its tile nor its turn, so the next deal starts without
        // traces of the last one.
        EXPECT_EQ(view->TileWorld, nullptr);
        EXPECT_EQ(view->RotationHandler.Rotation, TileFacing::Up);
    }
}

TEST_F(TilesCollectionsViewTest, RevealingTheBoneyardAndHidingItAgainLeavesTheBacks) {
    const Tiles boneyard = MakeTiles({MakeModel(1, 2, 10), MakeModel(3, 4, 11)});
    hands->SetBoneyardTiles(boneyard);
    hands->RevealBoneyardTiles(true);
    EXPECT_EQ(ViewOf(boneyard[1])->image->OverrideSprite(), Face(3, 4));
    hands->RevealBoneyardTiles(false);
    for (DominoTileWorld* tile : boneyard) {
        EXPECT_EQ(ViewOf(tile)->image->OverrideSprite(), Back());
    }
    // The pick is random, so only its membership in the boneyard can be checked.
    EXPECT_THAT(boneyard, ::testing::Contains(hands->GetRandomBoneyardTile()));
}

TEST_F(TilesCollectionsViewTest, EveryHandTileCastsItsShadowBelowItInEachFacing) {
    const Tiles tiles = DealToHuman({MakeModel(2, 5, 9)});
    DominoTileView* view = ViewOf(tiles[0]);
    // The distance is measured along the tile's own axes. Upright, below is y = -7; upside down it
    // becomes y = +7; on its side the 7 moves to x, with the sign depending on the side.
    const std::vector<std::pair<TileFacing, Engine::Vector2>> cases = {
        {TileFacing::Left, {-7.0f, 1.0f}},
        {TileFacing::Right, {7.0f, 1.0f}},
        {TileFacing::Down, {1.0f, 7.0f}},
        {TileFacing::Up, {1.0f, -7.0f}},
    };
    for (const auto& [facing, distance] : cases) {
        // One view goes through all the facings in turn, so the shadow has to follow every change,
        // not just the first.
        view->RotationHandler.SetRotation(facing);
        EXPECT_EQ(view->ShadowEffect()->EffectDistance(), distance);
    }
}
