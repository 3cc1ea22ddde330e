/*
 * Checks the record of which sides of a tile are taken. Sides are marked one at a time, and the
 * combined flag has to follow from four distinct sides, whatever their order and however often one
 * is repeated. Resetting must put the record back to its first state, ready to be filled again.
 */
#include "domino/model/match/DominoUsesModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using VornTemplates::Domino::Model::DirTileUsed;
using VornTemplates::Domino::Model::DominoUsesModel;

// The combined flag is asked as well, so one left standing after the four sides were cleared would
// still be noticed.
bool AnyFlag(const DominoUsesModel& uses) {
    return uses.UpUsed() || uses.DownUsed() || uses.RightUsed() || uses.LeftUsed() || uses.AllUsed();
}

TEST(DominoUsesModelTest, NoneAndUnknownNumbersMarkNothing) {
    DominoUsesModel uses;
    EXPECT_FALSE(AnyFlag(uses));
    uses.SetUse(DirTileUsed::none);
    // Numbers outside the enumeration are ignored, not taken for a side.
    uses.SetUse(static_cast<DirTileUsed>(5));
    uses.SetUse(static_cast<DirTileUsed>(-1));
    EXPECT_FALSE(AnyFlag(uses));
}

TEST(DominoUsesModelTest, AllUsedComesWithTheFourthDistinctSideInAnyOrder) {
    std::array<DirTileUsed, 4> sides = {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed,
                                        DirTileUsed::leftUsed};
    // next_permutation stops when it wraps round to the sorted order, so only a sorted start
    // visits all 4 * 3 * 2 * 1 = 24 orders.
    std::sort(sides.begin(), sides.end());
    int orders = 0;
    do {
        DominoUsesModel uses;
        for (int i = 0; i < 4; ++i) {
            // Asked before side i is marked, so it covers the states with 0, 1, 2 and 3 sides
            // taken.
            EXPECT_FALSE(uses.AllUsed()) << "order " << orders << " after " << i << " sides";
            uses.SetUse(sides[static_cast<std::size_t>(i)]);
            uses.SetUse(sides[static_cast<std::size_t>(i)]);  // setting a side twice changes nothing
        }
        EXPECT_TRUE(uses.UpUsed() && uses.DownUsed() && uses.RightUsed() && uses.LeftUsed());
        EXPECT_TRUE(uses.AllUsed()) << "order " << orders;
        ++orders;
    } while (std::next_permutation(sides.begin(), sides.end()));
    EXPECT_EQ(orders, 24);
}

// Rules out counting calls in place of sides: four calls for one side leave three free.
TEST(DominoUsesModelTest, OneSideSetFourTimesIsNotAllUsed) {
    DominoUsesModel uses;
    for (int i = 0; i < 4; ++i) {
        uses.SetUse(DirTileUsed::rightUsed);
    }
    EXPECT_TRUE(uses.RightUsed());
    EXPECT_FALSE(uses.UpUsed() || uses.DownUsed() || uses.LeftUsed() || uses.AllUsed());
}

TEST(DominoUsesModelTest, UsedAnswersForTheOneSideNamed) {
    const DirTileUsed sides[] = {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed,
                                 DirTileUsed::leftUsed};
    for (const DirTileUsed set : sides) {
        DominoUsesModel uses;
        uses.SetUse(set);
        for (const DirTileUsed asked : sides) {
            EXPECT_EQ(uses.Used(asked), asked == set)
                << static_cast<int>(set) << " set, " << static_cast<int>(asked) << " asked";
        }
        // Asking for no side answers false even when a side is taken.
        EXPECT_FALSE(uses.Used(DirTileUsed::none));
    }
}

TEST(DominoUsesModelTest, ResetUsesClearsEverythingAndAllUsedNeedsFourSidesAgain) {
    DominoUsesModel uses;
    for (auto side :
         {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed, DirTileUsed::leftUsed}) {
        uses.SetUse(side);
    }
    ASSERT_TRUE(uses.AllUsed());
    uses.ResetUses();
    EXPECT_FALSE(AnyFlag(uses));
    // Three sides are marked again before the check, so anything remembered from before the reset
    // would set the combined flag too early.
    uses.SetUse(DirTileUsed::upUsed);
    uses.SetUse(DirTileUsed::downUsed);
    uses.SetUse(DirTileUsed::rightUsed);
    EXPECT_FALSE(uses.AllUsed());
    uses.SetUse(DirTileUsed::leftUsed);
    EXPECT_TRUE(uses.AllUsed());
}

}  // namespace
