// Where the match lets a tile join a laid tile, and how Play then lays it: every case of the rule
// tables (the spinner's four sides, then each facing's two), asked of the match and played on it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "domino/model/match/LineLayout.h"
#include "domino/model/match/Match.h"
#include "domino/model/match/RuleBook.h"
#include "support/JoinRuleRows.h"

namespace {

using namespace VornTemplates::Domino::Model;

// A tile 1 long and 0.5 wide, so a tile across the line sits L - S/2 = 0.75 away. The table's edges
// are far off: these cases are about the join, not about the line turning.
constexpr LineSettings kLine{
    .tileLong = 1.0f, .tileShort = 0.5f, .verticalLimit = 100.0f, .horizontalLimit = 100.0f};
using JoinRuleRows::kFlip;
constexpr BoardPoint kRightFlip{kFlip, 0.0f};
constexpr BoardPoint kLeftFlip{-kFlip, 0.0f};
constexpr BoardPoint kUp{0.0f, 1.0f};
constexpr BoardPoint kDown{0.0f, -1.0f};
constexpr BoardPoint kUpForEqual{0.0f, kFlip};

// The laid tile lies away from the opening place so that every place is seen to be relative to it.
constexpr BoardPoint kLaidAt{2.0f, -1.0f};

// The tiles of a position with one laid tile: the laid one, the one tried, and a spare for each hand
// that joins nothing (so that no move here empties a hand).
constexpr std::int32_t kLaidTile = 0;
constexpr std::int32_t kPlayed = 1;
constexpr Pips kSpare{9, 9};

constexpr Owner P1 = Owner::Player1;
constexpr Owner P2 = Owner::Player2;

// A laid tile at kLaidAt with these sides already taken; `spinner` for the double that opened the game.
LaidTile Laid(Pips pips, TileFacing facing, const std::vector<DirTileUsed>& taken = {},
              bool spinner = false) {
    LaidTile laid;
    laid.tile = kLaidTile;
    laid.pips = pips;
    laid.facing = facing;
    laid.openValue = pips.down;
    laid.spinner = spinner;
    laid.x = kLaidAt.x;
    laid.y = kLaidAt.y;
    for (const DirTileUsed side : taken) {
        RuleBook::MarkSide(laid, side);
    }
    return laid;
}

// A game resumed on `laid` alone, Player1 to move holding `played` and a spare.
Match Resumed(const LaidTile& laid, Pips played) {
    Match match({laid.pips, played, kSpare, kSpare});
    match.SetLine(kLine);
    const std::vector<LaidTile> board{laid};
    const std::vector<std::int32_t> player1{kPlayed, 2};
    const std::vector<std::int32_t> player2{3};
    EXPECT_TRUE(match.ResumeGame(board, player1, player2, {}, P1, 0, 0));
    return match;
}

// The match turns `played` away from `laid`, and refusing it changes nothing.
void ExpectRefused(const LaidTile& laid, Pips played) {
    Match match = Resumed(laid, played);
    EXPECT_TRUE(match.LegalJoins(kPlayed).empty());
    EXPECT_FALSE(match.JoinAt(kPlayed, 0).allowed);
    EXPECT_FALSE(match.CanPlay(P1));
    EXPECT_EQ(match.Play(P1, kPlayed, 0).refusal, Refusal::NoMatchingEnd);
    EXPECT_EQ(match.Board().size(), 1u);
    EXPECT_EQ(match.Hand(P1).size(), 2u);
    EXPECT_EQ(match.Turn(), P1);
}

using JoinRuleRows::Row;
using D = DirTileUsed;
using F = TileFacing;

// What the debug output is told about the case: the spinner's cases, and the one case that names the
// laid tile's facing and the pips it matched.
JoinNote ExpectedNote(const Row& row) {
    if (row.spinner) {
        return JoinNote::Spinner;
    }
    return std::string(row.label) == "[InteractEqual LÑK] -> Board T :" ? JoinNote::MatchValue
                                                                        : JoinNote::None;
}

// The rule book's name for the row's case: its label without the note in brackets that tells two rows
// of the same case apart.
std::string CaseName(const Row& row) {
    const std::string label = row.label;
    return label.substr(0, label.find(" ("));
}

class MatchJoinRowTest : public ::testing::TestWithParam<Row> {};

TEST_P(MatchJoinRowTest, JoinsAtTheAnchorWithTheFacingAndSidesOfTheRow) {
    const Row& row = GetParam();
    const Pips played{row.up, row.down};
    Match match =
        Resumed(Laid({row.boardUp, row.boardDown}, row.boardFacing, row.alreadyUsed, row.spinner), played);

    const std::vector<Placement> joins = match.LegalJoins(kPlayed);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].boardPosition, 0);
    const Join& join = joins[0].join;
    EXPECT_TRUE(join.allowed);
    EXPECT_EQ(join.facing, row.facing);
    EXPECT_EQ(join.boardUsed, row.boardUsed);
    EXPECT_EQ(join.interactUsed, row.interactUsed);
    EXPECT_EQ(std::string(join.label), CaseName(row)) << "the case's name in the debug output";
    EXPECT_EQ(join.note, ExpectedNote(row));
    if (join.note == JoinNote::MatchValue) {
        EXPECT_EQ(join.matchedValue, 3);
    }
    EXPECT_EQ(match.CheckPlay(P1, kPlayed, 0), Refusal::None);

    ASSERT_TRUE(match.Play(P1, kPlayed, 0));
    ASSERT_EQ(match.Board().size(), 2u);
    const LaidTile& joined = match.Board()[0];
    const LaidTile& laid = match.Board()[1];
    EXPECT_FLOAT_EQ(laid.x, kLaidAt.x + row.anchor.x);
    EXPECT_FLOAT_EQ(laid.y, kLaidAt.y + row.anchor.y);
    EXPECT_EQ(laid.bend, LineBend::None);
    EXPECT_EQ(laid.facing, row.facing);
    EXPECT_TRUE(laid.uses.Used(row.interactUsed)) << "the played tile's side";
    EXPECT_TRUE(joined.uses.Used(row.boardUsed)) << "the laid tile's side";
    for (const DirTileUsed before : row.alreadyUsed) {
        EXPECT_TRUE(joined.uses.Used(before)) << "sides taken before stay taken";
    }
    EXPECT_FALSE(laid.spinner);
}

INSTANTIATE_TEST_SUITE_P(BothRuleTables, MatchJoinRowTest, ::testing::ValuesIn(JoinRuleRows::Rows()));

TEST(MatchJoinTest, ARightFacingTileIsTriedDownSideFirstTheOthersUpSideFirst) {
    struct Case {
        TileFacing facing;
        DirTileUsed boardSide;
    };
    for (const Case c : {Case{F::Down, D::upUsed}, Case{F::Up, D::upUsed}, Case{F::Left, D::upUsed},
                         Case{F::Right, D::downUsed}}) {
        SCOPED_TRACE(static_cast<int>(c.facing));
        // (3|5) matches both ends of (5|3).
        const Match match = Resumed(Laid({5, 3}, c.facing), {3, 5});
        const std::vector<Placement> joins = match.LegalJoins(kPlayed);
        ASSERT_EQ(joins.size(), 1u);
        EXPECT_EQ(joins[0].join.boardUsed, c.boardSide);
    }
}

TEST(MatchJoinTest, AUsedSideIsSkippedEvenWhenItsValueMatches) {
    Match match = Resumed(Laid({5, 3}, F::Down, {D::upUsed}), {3, 5});
    ASSERT_EQ(match.LegalJoins(kPlayed).size(), 1u);
    EXPECT_EQ(match.LegalJoins(kPlayed)[0].join.boardUsed, D::downUsed) << "case K, on the other side";

    ExpectRefused(Laid({5, 3}, F::Down, {D::upUsed, D::downUsed}), {3, 5});
    // Only the up end matches: with it taken there is nothing left.
    ExpectRefused(Laid({5, 3}, F::Down, {D::upUsed}), {5, 1});
}

TEST(MatchJoinTest, NoMatchIsRefusedWithItsReason) {
    ExpectRefused(Laid({5, 3}, F::Up), {1, 2});

    Match match = Resumed(Laid({5, 3}, F::Up), {1, 5});
    EXPECT_FALSE(match.JoinAt(kPlayed, 1).allowed) << "no laid tile there";
    EXPECT_EQ(match.CheckPlay(P1, kPlayed, 1), Refusal::NoMatchingEnd);
    // A tile outside the set (the old board's missing piece) joins nothing and is in no hand.
    EXPECT_TRUE(match.LegalJoins(99).empty());
    EXPECT_TRUE(match.LegalJoins(-1).empty());
    EXPECT_FALSE(match.JoinAt(99, 0).allowed);
    EXPECT_EQ(match.CheckPlay(P1, 99, 0), Refusal::NotInHand);
}

TEST(MatchJoinTest, TheSpinnerTakesFourTilesRightLeftUpDownAndRefusesAFifth) {
    // 0: 4|4 opens; 1-4: 4|0, 4|1, 4|2, 4|3 in turn; 5: 4|5 is one too many.
    Match match({{4, 4}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}, kSpare, kSpare});
    match.SetLine(kLine);
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{0, 2, 4, 6}, std::vector<std::int32_t>{1, 3, 5, 7},
                                std::vector<std::int32_t>{}));
    ASSERT_TRUE(match.Play(P1, 0, 0));
    ASSERT_TRUE(match.Board()[0].spinner);
    const BoardPoint expected[] = {kRightFlip, kLeftFlip, kUp, kDown};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::int32_t tile = k + 1;
        const std::vector<Placement> joins = match.LegalJoins(tile);
        ASSERT_FALSE(joins.empty());
        EXPECT_EQ(joins.front().boardPosition, 0) << "the spinner";
        EXPECT_EQ(joins.front().join.note, JoinNote::Spinner);
        ASSERT_TRUE(match.Play(match.Turn(), tile, 0));
        const LaidTile& laid = match.Board().back();
        EXPECT_FLOAT_EQ(laid.x, expected[k].x);
        EXPECT_FLOAT_EQ(laid.y, expected[k].y);
    }
    EXPECT_TRUE(match.Board()[0].uses.AllUsed());
    EXPECT_TRUE(match.LegalJoins(5).empty());
    EXPECT_EQ(match.CheckPlay(P2, 5, 0), Refusal::NoMatchingEnd);
}

TEST(MatchJoinTest, ADoubleThatIsNotTheSpinnerFollowsTheRulesOfItsFacing) {
    // With up and down taken, only the spinner still has sides to offer.
    const std::vector<DirTileUsed> upAndDown{D::upUsed, D::downUsed};
    EXPECT_TRUE(Resumed(Laid({4, 4}, F::Up, upAndDown, true), {4, 1}).JoinAt(kPlayed, 0).allowed);
    // The double the game opened with, no longer counted as the spinner.
    ExpectRefused(Laid({4, 4}, F::Up, upAndDown, false), {4, 1});

    // A double laid later is never the spinner: across the line on 1|4, it takes one plain tile on its
    // far side and then no more, where the spinner would have taken three.
    Match match({{1, 4}, {4, 4}, {4, 2}, {4, 3}, kSpare, kSpare});
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{0, 2, 4}, std::vector<std::int32_t>{1, 3, 5},
                                std::vector<std::int32_t>{}));
    ASSERT_TRUE(match.Play(P1, 0, 0));
    ASSERT_TRUE(match.Play(P2, 1, 0));
    EXPECT_FALSE(match.Board()[1].spinner);
    ASSERT_TRUE(match.JoinAt(2, 1).allowed);
    ASSERT_TRUE(match.Play(P1, 2, 1));
    EXPECT_FALSE(match.JoinAt(3, 1).allowed);
    EXPECT_EQ(match.CheckPlay(P2, 3, 1), Refusal::NoMatchingEnd);
}

TEST(MatchJoinTest, ARightFacingDoubleWithItsDownSideUsedTakesNoPlainTile) {
    for (const Pips plain : {Pips{3, 1}, Pips{1, 3}, Pips{3, 6}, Pips{6, 3}}) {
        SCOPED_TRACE(testing::Message() << plain.up << "|" << plain.down);
        ExpectRefused(Laid({3, 3}, F::Right, {D::downUsed, D::leftUsed}), plain);
    }
}

TEST(MatchJoinTest, ADoubleJoinedToAVerticalTileLiesCrosswiseMarkedOnTheSideItTouches) {
    for (const TileFacing facing : {F::Up, F::Down}) {
        SCOPED_TRACE(static_cast<int>(facing));
        const int pips = facing == F::Up ? 5 : 3;
        Match match = Resumed(Laid({5, 3}, facing), {pips, pips});
        ASSERT_TRUE(match.Play(P1, kPlayed, 0));
        const LaidTile& across = match.Board()[1];
        EXPECT_EQ(across.facing, F::Right);
        EXPECT_TRUE(across.uses.RightUsed());
        EXPECT_FLOAT_EQ(across.x, kLaidAt.x + kUpForEqual.x);
        EXPECT_FLOAT_EQ(across.y, kLaidAt.y + kUpForEqual.y);
    }
}

// What the line above the hand says when a tile is turned away: the reason for the whole line at once.
TEST(MatchJoinTest, ATileThatFitsNowhereIsRefusedWithTheReasonForTheWholeLine) {
    // 0: 1|4 opens, 1: 4|2 joins its 4; 2: 2|5 then fits only the far end.
    Match match({{1, 4}, {4, 2}, {2, 5}, {6, 6}, kSpare, kSpare});
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{0, 2, 4}, std::vector<std::int32_t>{1, 3, 5},
                                std::vector<std::int32_t>{}));
    struct Case {
        const char* label;
        Owner who;
        std::int32_t tile;
        Refusal expected;
    };
    const auto expect = [&match](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            EXPECT_EQ(match.CheckPlayAnywhere(c.who, c.tile), c.expected) << c.label;
        }
    };
    expect({{"any tile opens the empty board", P1, 2, Refusal::None},
            {"out of turn", P2, 1, Refusal::NotYourTurn},
            {"a tile of the other hand", P1, 1, Refusal::NotInHand},
            {"a number outside the set", P1, 99, Refusal::NotInHand}});
    ASSERT_TRUE(match.Play(P1, 0, 0));
    ASSERT_TRUE(match.Play(P2, 1, 0));
    expect({{"2|5 takes the 2 at the far end", P1, 2, Refusal::None}});
    EXPECT_EQ(match.CheckPlay(P1, 2, 0), Refusal::NoMatchingEnd) << "not against the opening tile";
    ASSERT_TRUE(match.Play(P1, 2, 1));
    expect({{"6|6 shows neither a 1 nor a 5", P2, 3, Refusal::NoMatchingEnd}});
    match.EndOnTime();
    expect({{"after the time ran out", P2, 3, Refusal::MatchOver}});
}

}  // namespace
