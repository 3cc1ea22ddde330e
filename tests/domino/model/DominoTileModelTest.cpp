/*
 * Pins down what a tile model reports before anything moves it, what it derives from its two pip
 * values, and how its place changes when set directly or through an owner.
 */
#include "domino/model/DominoTileModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace VornTemplates::Domino::Model;

DominoTileModel Tile(int up, int down) {
    DominoTileModel tile;
    tile.UpValue = up;
    tile.DownValue = down;
    return tile;
}

TEST(DominoTileModelTest, StartsOnTheBoardWithTheDefaultTimes) {
    const DominoTileModel tile;
    EXPECT_EQ(tile.Place, TilePlace::Board);
    EXPECT_FLOAT_EQ(tile.TimeMovement, 0.2f);
    EXPECT_FLOAT_EQ(tile.TimeRotation, 0.2f);
    EXPECT_EQ(tile.EaseMovement, 0);
    EXPECT_EQ(tile.EaseRotation, 0);
}

TEST(DominoTileModelTest, DerivedValues) {
    struct Case {
        int up, down, equal, total;
        bool isDouble;
    };
    // The 2|5 case fixes which side the equal value comes from: it is 2, the up side, even though
    // the tile is no double.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0, true}, {2, 5, 2, 7, false}, {6, 6, 6, 12, true}}) {
        const DominoTileModel tile = Tile(c.up, c.down);
        EXPECT_EQ(tile.EqualValue(), c.equal) << c.up << "|" << c.down;
        EXPECT_EQ(tile.TotalValue(), c.total) << c.up << "|" << c.down;
        EXPECT_EQ(tile.IsEqualValue(), c.isDouble) << c.up << "|" << c.down;
    }
}

TEST(DominoTileModelTest, SetPlaceByOwnerIgnoresNumbersThatAreNoPlayer) {
    DominoTileModel tile;
    tile.SetPlace(Owner::Player2);
    EXPECT_EQ(tile.Place, TilePlace::Player2Stack);
    tile.SetPlace(Owner::Player1);
    EXPECT_EQ(tile.Place, TilePlace::Player1Stack);
    // The place was Player1's stack before the loop and has to stay so, since an owner number that
    // names no player leaves the tile where it is.
    for (int number : {0, 3, -1}) {
        tile.SetPlace(static_cast<Owner>(number));
        EXPECT_EQ(tile.Place, TilePlace::Player1Stack) << number;
    }
    tile.SetPlace(TilePlace::InitMatch);
    EXPECT_EQ(tile.Place, TilePlace::InitMatch);
}

}  // namespace
