/*
 * Checks the values a domino tile derives from its two halves and from the sides its neighbours
 * occupy. The tile holds the pips and its place, while a separate DominoUsesModel holds the used
 * sides and is passed in for each question. The helpers build both from short literals, so a case
 * reads as pips, used sides and expected result.
 */
#include "domino/model/DominoTileModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace VornTemplates::Domino::Model;

// Fields other than the two pip values keep their defaults.
DominoTileModel Tile(int up, int down) {
    DominoTileModel tile;
    tile.UpValue = up;
    tile.DownValue = down;
    return tile;
}

DominoUsesModel Uses(const std::vector<DirTileUsed>& sides) {
    DominoUsesModel uses;
    for (auto side : sides) {
        uses.SetUse(side);
    }
    return uses;
}

TEST(DominoTileModelTest, StartsOnTheBoardWithNoFreeValue) {
    const DominoTileModel tile;
    EXPECT_EQ(tile.Place, TilePlace::Board);
    // -1 marks "no value", because 0 is a real pip count, the blank.
    EXPECT_EQ(tile.LastFreeValue, -1);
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
    // EqualValue gives 2 for 2|5, so its result alone does not show that a tile is a double;
    // IsEqualValue does.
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
    // These numbers must leave the place as it was. Player1Stack is set beforehand because it
    // differs from the default Board, so a reset would be noticed.
    for (int number : {0, 3, -1}) {
        tile.SetPlace(static_cast<Owner>(number));
        EXPECT_EQ(tile.Place, TilePlace::Player1Stack) << number;
    }
    tile.SetPlace(TilePlace::InitMatch);
    EXPECT_EQ(tile.Place, TilePlace::InitMatch);
    tile.SetLastAvailableValue(4);
    EXPECT_EQ(tile.LastFreeValue, 4);
}

TEST(DominoTileModelTest, SpinnerFreeSumCountsTheFreeSides) {
    struct Case {
        int up, down;
        std::vector<DirTileUsed> used;
        int sum;
    };
    // The sum goes by sides, not halves, so UpValue can count up to three times: 2|5 with the down
    // side used gives 2 + 2 + 2 = 6.
    const std::vector<Case> cases = {
        {4, 4, {DirTileUsed::rightUsed}, 12},  // 4 down + 4 up + 4 left
        {4, 4, {}, 16},
        {4,
         4,
         {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed, DirTileUsed::leftUsed},
         0},
        {0, 0, {}, 0},
        // Down counts DownValue, the other three sides UpValue.
        {2, 5, {}, 5 + 2 + 2 + 2},
        {2, 5, {DirTileUsed::downUsed}, 6},
        {2, 5, {DirTileUsed::upUsed, DirTileUsed::leftUsed}, 5 + 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tile(c.up, c.down).GetSpinnerFreeSum(Uses(c.used)), c.sum)
            << c.up << "|" << c.down << " with " << c.used.size() << " sides used";
    }
}

TEST(DominoTileModelTest, TheOpenEndIsTheOneNoNeighbourTook) {
    struct Case {
        int up, down;
        std::vector<DirTileUsed> used;
        std::optional<int> open;
    };
    // An end counts as open only when exactly one of the tile's ends is taken; with none or both
    // taken the result is empty. 3|4 and 4|3, both used at the top, give 4 and 3, so the side
    // decides and not the size of the number. A double joined on its left side still offers its
    // value.
    const std::vector<Case> cases = {
        {3, 4, {}, std::nullopt},  // the opening tile: both ends free
        {3, 4, {DirTileUsed::downUsed}, 3},
        {3, 4, {DirTileUsed::upUsed}, 4},
        {4, 3, {DirTileUsed::upUsed}, 3},
        {3, 4, {DirTileUsed::upUsed, DirTileUsed::downUsed}, std::nullopt},  // closed
        {5, 5, {DirTileUsed::leftUsed}, 5},                                  // a double across the line
        {5, 5, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tile(c.up, c.down).OpenEndValue(Uses(c.used)), c.open)
            << c.up << "|" << c.down << " with " << c.used.size() << " sides used";
    }
}

}  // namespace
