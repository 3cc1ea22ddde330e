/*
 * Checks the rules that decide whether a domino may join a laid tile, which side it takes, and
 * what stays open and scores afterwards. Find turns a played tile and a board tile into a Join,
 * Apply writes that Join into both tiles, and the open-end and total functions read the uses, open
 * value and spinner flag of the result. Boards are mostly built by hand in the state a case needs,
 * so a scoring or open-end check does not depend on Find or Apply having run first. The tests
 * share no state and may run in any order.
 */
#include "domino/model/match/RuleBook.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace VornTemplates::Domino::Model;

// Puts a board tile straight into a given state. Nothing is derived: a double is not marked as
// spinner by its pips, and openValue is taken as given even if it disagrees with the used sides,
// so a case that depends on either must pass it. Left out, they mean no side covered, open value
// -1 and no spinner.
LaidTile Laid(int up, int down, TileFacing facing, std::initializer_list<DirTileUsed> used = {},
              int openValue = -1, bool spinner = false) {
    LaidTile tile;
    tile.pips = {up, down};
    tile.facing = facing;
    for (const DirTileUsed side : used) {
        tile.uses.SetUse(side);
    }
    tile.openValue = openValue;
    tile.spinner = spinner;
    return tile;
}

// Takes a vector because the case tables below store their sides in one. An empty vector leaves
// the model as constructed, which the cases use for a tile with no side covered.
DominoUsesModel Uses(const std::vector<DirTileUsed>& sides) {
    DominoUsesModel uses;
    for (const DirTileUsed side : sides) {
        uses.SetUse(side);
    }
    return uses;
}

// No board tile here has the spinner flag, so these cases exercise the join by facing. The order
// of the sides decides when both ends match: 3|5 on 5|3 facing Down takes the board's up 5 with
// its own down 5, while the same pair facing Right takes the board's down 3 with its own up 3.
TEST(RuleBookTest, FindsTheJoinOfTheFirstFreeSideThatMatches) {
    struct Case {
        const char* name;
        Pips interact;
        LaidTile board;
        bool allowed;
        const char* label;
        JoinAnchor anchor;
        TileFacing facing;
        DirTileUsed boardUsed;
        DirTileUsed interactUsed;
    };
    // A refused join is checked in full too: empty label, anchor Right, facing Up and no side used
    // on either tile. A double laid across the line touches it with its flank, so 3|3 on 5|3
    // facing Down marks rightUsed on itself and faces Right.
    const Case cases[] = {
        {"up side fails, down side takes the up end",
         {3, 6},
         Laid(5, 3, TileFacing::Up),
         true,
         "[P] -> Board T :",
         JoinAnchor::Down,
         TileFacing::Up,
         DirTileUsed::downUsed,
         DirTileUsed::upUsed},
        {"both ends match: the up side wins",
         {3, 5},
         Laid(5, 3, TileFacing::Down),
         true,
         "[I] -> Board T :",
         JoinAnchor::Down,
         TileFacing::Down,
         DirTileUsed::upUsed,
         DirTileUsed::downUsed},
        {"the matching side is taken: the other side only",
         {5, 1},
         Laid(5, 3, TileFacing::Down, {DirTileUsed::upUsed}),
         false,
         "",
         JoinAnchor::Right,
         TileFacing::Up,
         DirTileUsed::none,
         DirTileUsed::none},
        {"a right-facing tile is tried down side first",
         {3, 5},
         Laid(5, 3, TileFacing::Right),
         true,
         "[A] -> Board T :",
         JoinAnchor::Left,
         TileFacing::Right,
         DirTileUsed::downUsed,
         DirTileUsed::upUsed},
        {"a double across a vertical line",
         {3, 3},
         Laid(5, 3, TileFacing::Down),
         true,
         "[InteractEqual B] -> Board T :",
         JoinAnchor::UpForEqual,
         TileFacing::Right,
         DirTileUsed::downUsed,
         DirTileUsed::rightUsed},
        {"a right-facing double with its down side used takes no plain tile",
         {4, 1},
         Laid(4, 4, TileFacing::Right, {DirTileUsed::downUsed, DirTileUsed::rightUsed}),
         false,
         "",
         JoinAnchor::Right,
         TileFacing::Up,
         DirTileUsed::none,
         DirTileUsed::none},
        {"a double that is not the spinner follows its facing",
         {4, 2},
         Laid(4, 4, TileFacing::Up),
         true,
         "[N] -> Board T :",
         JoinAnchor::RightFlip,
         TileFacing::Left,
         DirTileUsed::upUsed,
         DirTileUsed::upUsed},
        {"nothing matches",
         {1, 2},
         Laid(5, 3, TileFacing::Up),
         false,
         "",
         JoinAnchor::Right,
         TileFacing::Up,
         DirTileUsed::none,
         DirTileUsed::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Join join = RuleBook::Find(c.interact, c.board);
        EXPECT_EQ(join.allowed, c.allowed);
        // Wrapped in std::string so that the text is compared; on two character pointers EXPECT_EQ
        // would compare addresses.
        EXPECT_EQ(std::string(join.label), c.label);
        EXPECT_EQ(join.anchor, c.anchor);
        EXPECT_EQ(join.facing, c.facing);
        EXPECT_EQ(join.boardUsed, c.boardUsed);
        EXPECT_EQ(join.interactUsed, c.interactUsed);
    }
}

// Find turns away a tile that shares no number with the board tile before walking the sides: every
// pair of a double-six set, on every facing, spinner or not, with no side or one side covered, must get
// the answer of the whole walk.
TEST(RuleBookTest, FindAnswersEveryPairOfTilesAsTheWholeWalkOfTheSides) {
    std::vector<Pips> set;
    // Starting b at a gives each tile once with the smaller number up: 7 + 6 + ... + 1 = 28 tiles.
    // With 4 facings, 2 spinner states and 5 covers that makes 28 x 40 x 28 = 31360 comparisons.
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            set.push_back({a, b});
        }
    }
    const TileFacing facings[] = {TileFacing::Up, TileFacing::Down, TileFacing::Left, TileFacing::Right};
    const DirTileUsed covers[] = {DirTileUsed::none, DirTileUsed::upUsed, DirTileUsed::downUsed,
                                  DirTileUsed::rightUsed, DirTileUsed::leftUsed};
    // Two functions that both refused everything would agree on every pair, so the joins are
    // counted to show that real matches were compared.
    int joins = 0;
    for (const Pips boardPips : set) {
        for (const TileFacing facing : facings) {
            // The flag is also set on tiles that are not doubles: there it must change nothing,
            // and the answer expected is still the one by facing.
            for (const bool spinner : {false, true}) {
                for (const DirTileUsed cover : covers) {
                    LaidTile board = Laid(boardPips.up, boardPips.down, facing, {}, -1, spinner);
                    // none stands for a tile with no neighbour, so it is not passed to SetUse.
                    if (cover != DirTileUsed::none) {
                        board.uses.SetUse(cover);
                    }
                    for (const Pips interact : set) {
                        const Join quick = RuleBook::Find(interact, board);
                        const Join whole = spinner && boardPips.IsDouble()
                                               ? RuleBook::FindOnSpinner(interact, board)
                                               : RuleBook::FindByFacing(interact, board);
                        // A difference in allowed ends the test at once and prints the pair,
                        // because the label and matched value mean little when one side joined and
                        // the other refused.
                        ASSERT_EQ(quick.allowed, whole.allowed)
                            << interact.up << "|" << interact.down << " on " << boardPips.up << "|"
                            << boardPips.down;
                        EXPECT_EQ(std::string(quick.label), std::string(whole.label));
                        EXPECT_EQ(quick.matchedValue, whole.matchedValue);
                        joins += quick.allowed ? 1 : 0;
                    }
                }
            }
        }
    }
    // Not a table of refusals: most of the pairs that share a number join.
    EXPECT_GT(joins, 1000);
}

// Plays 5|0, 5|1, 5|2 and 5|3 in turn onto one 5|5 spinner, each meeting it with its 5. The sides
// fill in the order of the expected anchors, and the spinner stays open until the fourth tile is
// applied.
TEST(RuleBookTest, TheSpinnerTakesFourTilesRightLeftAboveBelowAndNoFifth) {
    LaidTile spinner = Laid(5, 5, TileFacing::Up, {}, 5, true);
    const JoinAnchor expected[] = {JoinAnchor::RightFlip, JoinAnchor::LeftFlip, JoinAnchor::Up,
                                   JoinAnchor::Down};
    for (int i = 0; i < 4; ++i) {
        LaidTile played;
        played.pips = {5, i};
        const Join join = RuleBook::Find(played.pips, spinner);
        ASSERT_TRUE(join.allowed) << "tile " << i;
        EXPECT_EQ(join.anchor, expected[i]) << "tile " << i;
        EXPECT_EQ(join.note, JoinNote::Spinner);
        // Apply has to come before the next Find: it marks the side just taken on the spinner, and
        // without that mark the next tile would be offered the same first side again.
        RuleBook::Apply(join, played, spinner);
        EXPECT_EQ(RuleBook::IsOpen(spinner), i < 3);
    }
    EXPECT_FALSE(RuleBook::Find({5, 6}, spinner).allowed);
    spinner.spinner = false;
    // A freshly built 5|5 without the flag is joined by its facing instead. Here the played tile
    // meets the double with its down end, and the label differs from that of 4|2 on 4|4 in the
    // first table, which meets it with its up end.
    EXPECT_EQ(std::string(RuleBook::Find({6, 5}, Laid(5, 5, TileFacing::Up)).label),
              "[M - Double] -> Board T :");
}

// The end a laid tile offers is the one its neighbours left free, whatever pips the board tile shows.
TEST(RuleBookTest, AJoinLeavesOpenTheEndsNoNeighbourCovers) {
    struct Case {
        const char* name;
        Pips played;
        LaidTile board;
        int playedOpen;
        int boardOpen;
    };
    // The board tiles start with their down pips as open value, as ApplyOpening leaves a first
    // tile. Covering the down end must therefore change it: 3|6 on 5|3 takes the 3, so the board
    // goes from 3 to 5 and the played tile offers 6. Covering the up end leaves the board's 3 as
    // it was.
    const Case cases[] = {
        // 3|5 meets the board's up 5 with its own down 5: its 3 stays open, not the 5 that both share.
        {"both pips on the board tile", {3, 5}, Laid(5, 3, TileFacing::Down, {}, 3), 3, 3},
        {"plain join on the down end", {3, 6}, Laid(5, 3, TileFacing::Up, {}, 3), 6, 5},
        {"a double offers its pips", {3, 3}, Laid(5, 3, TileFacing::Down, {}, 3), 3, 5},
        {"the opening tile, covered on its down end, offers its up end",
         {4, 2},
         Laid(6, 4, TileFacing::Up, {}, 4),
         2,
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaidTile played;
        played.pips = c.played;
        // Apply changes both tiles, so it works on a copy of the const case.
        LaidTile board = c.board;
        const Join join = RuleBook::Find(c.played, board);
        ASSERT_TRUE(join.allowed);
        RuleBook::Apply(join, played, board);
        EXPECT_EQ(played.openValue, c.playedOpen);
        EXPECT_EQ(board.openValue, c.boardOpen);
    }
    // The first tile has no neighbour and so no Join; ApplyOpening sets its state instead, facing
    // Up with the down pips as open value, 4 for 2|4.
    LaidTile opening;
    opening.pips = {2, 4};
    RuleBook::ApplyOpening(opening);
    EXPECT_EQ(opening.openValue, 4);
    EXPECT_EQ(opening.facing, TileFacing::Up);
}

TEST(RuleBookTest, OpenTilesAndTheirTotal) {
    struct Case {
        const char* name;
        std::vector<LaidTile> board;
        int total;
        int points;
    };
    // A lone tile counts both ends, not its openValue: 5|0 gives 5 although the value passed is 0.
    // The lone 6|6 already has total 0, whereas open ends 3 and 4 keep their total of 7 and only
    // the points drop to 0. A spinner counts its free sides, 5 + 5 + 5 with one covered. A closed
    // tile's leftover openValue is ignored: counting the 2 of 3|2 would give 7 instead of 5.
    const Case cases[] = {
        {"empty board", {}, 0, 0},
        {"lone 5|0", {Laid(5, 0, TileFacing::Up, {}, 0)}, 5, 5},
        {"lone 6|6 makes 12: nothing", {Laid(6, 6, TileFacing::Up, {}, 6, true)}, 0, 0},
        {"lone 5|5", {Laid(5, 5, TileFacing::Up, {}, 5, true)}, 10, 10},
        {"open ends 4 and 6",
         {Laid(4, 2, TileFacing::Up, {DirTileUsed::downUsed}, 4),
          Laid(2, 6, TileFacing::Up, {DirTileUsed::upUsed}, 6)},
         10,
         10},
        {"spinner with one side used and a blank end",
         {Laid(5, 5, TileFacing::Up, {DirTileUsed::upUsed}, 5, true),
          Laid(5, 0, TileFacing::Left, {DirTileUsed::upUsed}, 0)},
         15,
         15},
        {"closed tiles count nothing",
         {Laid(3, 2, TileFacing::Up, {DirTileUsed::upUsed, DirTileUsed::downUsed}, 2),
          Laid(2, 1, TileFacing::Up, {DirTileUsed::upUsed}, 1),
          Laid(3, 4, TileFacing::Up, {DirTileUsed::upUsed}, 4)},
         5,
         5},
        {"only blanks open",
         {Laid(0, 1, TileFacing::Up, {DirTileUsed::downUsed}, 0),
          Laid(1, 0, TileFacing::Up, {DirTileUsed::upUsed}, 0)},
         0,
         0},
        {"seven is no multiple of five",
         {Laid(3, 2, TileFacing::Up, {DirTileUsed::downUsed}, 3),
          Laid(2, 4, TileFacing::Up, {DirTileUsed::upUsed}, 4)},
         7,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RuleBook::OpenEndTotal(c.board), c.total);
        EXPECT_EQ(RuleBook::MovePoints(RuleBook::OpenEndTotal(c.board)), c.points);
    }
}

TEST(RuleBookTest, WhichLaidTilesStillTakeANeighbour) {
    struct Case {
        const char* name;
        LaidTile tile;
        bool open;
    };
    // The spinner flag changes when a double closes. The flagged 4|4 is still open with three
    // sides covered, while the unflagged one is closed by down and right alone, though its up and
    // left sides are unmarked.
    const Case cases[] = {
        {"plain tile, nothing used", Laid(5, 3, TileFacing::Up), true},
        {"plain tile, both ends used",
         Laid(5, 3, TileFacing::Up, {DirTileUsed::upUsed, DirTileUsed::downUsed}), false},
        {"spinner with three sides used",
         Laid(4, 4, TileFacing::Up, {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed}, 4,
              true),
         true},
        {"double with only its down side used", Laid(4, 4, TileFacing::Right, {DirTileUsed::downUsed}), true},
        {"double with down and right used",
         Laid(4, 4, TileFacing::Right, {DirTileUsed::downUsed, DirTileUsed::rightUsed}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuleBook::IsOpen(c.tile), c.open) << c.name;
    }
}

// The free sides of a spinner: the down side counts the down pips, the other three the up pips.
TEST(RuleBookTest, SpinnerFreeSumCountsTheFreeSides) {
    struct Case {
        int up, down;
        std::vector<DirTileUsed> used;
        int sum;
    };
    // The 2|5 rows exist because a double cannot show which pips a side counts. With down covered,
    // three sides give 2 + 2 + 2 = 6; with up and left covered, down and right give 5 + 2 = 7.
    const std::vector<Case> cases = {
        {4, 4, {DirTileUsed::rightUsed}, 12},  // 4 down + 4 up + 4 left
        {4, 4, {}, 16},
        {4,
         4,
         {DirTileUsed::upUsed, DirTileUsed::downUsed, DirTileUsed::rightUsed, DirTileUsed::leftUsed},
         0},
        {0, 0, {}, 0},
        // Down counts the down pips, the other three sides the up pips.
        {2, 5, {}, 5 + 2 + 2 + 2},
        {2, 5, {DirTileUsed::downUsed}, 6},
        {2, 5, {DirTileUsed::upUsed, DirTileUsed::leftUsed}, 5 + 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuleBook::SpinnerFreeSum({c.up, c.down}, Uses(c.used)), c.sum)
            << c.up << "|" << c.down << " with " << c.used.size() << " sides used";
    }
}

TEST(RuleBookTest, TheOpenEndIsTheOneNoNeighbourTook) {
    struct Case {
        int up, down;
        std::vector<DirTileUsed> used;
        // 0 is a real pip value, so the lack of a single open end needs its own state. Empty
        // covers two opposite situations, both ends free and both covered, and a caller cannot
        // tell them apart by the result.
        std::optional<int> open;
    };
    // The double with only its left side covered has neither up nor down marked, yet yields 5,
    // because both its ends show the same number. With no side covered at all it is empty like any
    // opening tile.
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
        EXPECT_EQ(RuleBook::OpenEndFromUses({c.up, c.down}, Uses(c.used)), c.open)
            << c.up << "|" << c.down << " with " << c.used.size() << " sides used";
    }
}

// Before a side is marked, the values alone give the end a joined tile leaves open.
TEST(RuleBookTest, TheOpenValueComparesValuesOnly) {
    // expected is the value handed back, with -1 passed in as the current one; as no pip count is
    // negative, -1 coming back shows that nothing matched.
    struct Case {
        int up, down;            // the played tile
        int boardUp, boardDown;  // the tile it joined
        int expected;
    };
    // The played up value is looked for first, so a tile whose two values both occur leaves its
    // down end open. That can differ from the end a marked side gives: for 3|5 on 5|3 the result
    // here is 5, while after Apply on the board facing Down the played tile offers 3. Where the
    // uses are already marked, they are the ones to go by.
    const Case cases[] = {
        {3, 5, 5, 3, 5},   // the board's down value is the played up value: the down end stays open
        {3, 5, 3, 1, 5},   // the board's up value is the played up value
        {3, 5, 5, 1, 3},   // only the played down value occurs: the up end stays open
        {3, 5, 3, 5, 5},   // both values occur: the down end
        {3, 5, 1, 2, -1},  // nothing matches: unchanged
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuleBook::OpenEndFromValues({c.up, c.down}, {c.boardUp, c.boardDown}, -1), c.expected)
            << c.up << "|" << c.down << " on " << c.boardUp << "|" << c.boardDown;
    }
    // The opening tile against itself.
    EXPECT_EQ(RuleBook::OpenEndFromValues({2, 6}, {2, 6}, -1), 6);
}

}  // namespace
