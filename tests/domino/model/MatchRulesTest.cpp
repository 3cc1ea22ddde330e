// The four ways of playing a match, each worked out by hand on small deals: what a move scores, what
// an emptied hand and a blocked game are worth, who may draw or pass, and the target.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "domino/model/match/Match.h"
#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// The tests below loop over these values to play the same small deal under each rule set. A
// fixture turns tiles written as pips into indices, deals exact hands and hands back a match. The
// tests then drive it with Play, Draw, Pass and Block and compare scores, refusals and the end of
// the game with figures worked out by hand. Order matters throughout: Player1 moves first, and a
// preview or check is asked before the move it describes, since that move changes the board and
// the turn.
constexpr Variant kAllFives = Variant::AllFives;
constexpr Variant kDraw = Variant::Draw;
constexpr Variant kBlock = Variant::Block;
constexpr Variant kFivesAndThrees = Variant::FivesAndThrees;
// A rule set missing from this array is skipped by every loop over it. Several expectations also
// end in a plain else branch, so a fifth entry would silently take the last branch's figures.
constexpr Variant kEveryVariant[] = {kAllFives, kDraw, kBlock, kFivesAndThrees};

class MatchRulesTest : public ::testing::Test {
protected:
    // Tile numbers are positions in this vector, and the same vector is passed to each Match, so
    // its order must not change between looking up a tile and dealing it.
    std::vector<Pips> set = DoubleSix();

    // Searches in both orientations, so a test may write a tile whichever way it reads best: 0|3
    // and 3|0 give the same index. Pips outside the set give -1.
    std::int32_t T(Pips pips) const {
        for (std::size_t i = 0; i < set.size(); ++i) {
            if (set[i] == pips || set[i] == Pips{pips.down, pips.up}) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    // Keeps the order of the list, so the tiles are dealt in the order the test wrote them.
    std::vector<std::int32_t> Tiles(const std::vector<Pips>& pips) const {
        std::vector<std::int32_t> tiles;
        for (const Pips p : pips) {
            tiles.push_back(T(p));
        }
        return tiles;
    }
    // Builds a match from exact hands instead of a shuffle. With no target given, the optional
    // stays empty and the variant's own target applies. A refused deal is reported with EXPECT,
    // because the ASSERT macros cannot be used in a function that returns a value; the test then
    // carries on with that match.
    Match Dealt(Variant variant, const std::vector<Pips>& player1, const std::vector<Pips>& player2,
                const std::vector<Pips>& boneyard = {}, std::optional<std::int32_t> target = {}) const {
        Match match(set, Rules::For(variant), target);
        EXPECT_TRUE(match.DealHands(Tiles(player1), Tiles(player2), Tiles(boneyard)));
        return match;
    }
    // Adds up the points of the matching events still in the list, so a caller who wants only the
    // later ones must clear the events first. No matching event gives 0.
    static std::int32_t PointsOf(const Match& match, MatchEventKind kind) {
        std::int32_t points = 0;
        for (const MatchEvent& event : match.Events()) {
            if (event.kind == kind) {
                points += event.points;
            }
        }
        return points;
    }
};

// Player1 opens with `opening`; with a `reply`, Player2 lays it on the opening tile. The mover's points
// are worked out by hand from the open ends. Draw and Block score no move at all.
TEST_F(MatchRulesTest, AMoveScoresItsOpenEndsAsTheVariantSays) {
    // An empty reply means the opening itself is the move under test. The two numbers are match
    // points, not pips: 15 open pips are 15 points in All Fives, but 3 + 5 = 8 in
    // Fives-and-Threes, because 15 divides by both five and three.
    struct Case {
        const char* label;
        Pips opening;
        std::optional<Pips> reply;
        std::int32_t allFives;
        std::int32_t fivesAndThrees;
    };
    const Case cases[] = {
        {"5|0 alone: 5 is one 5", {5, 0}, {}, 5, 1},
        {"5|5 alone: 10 is two 5s", {5, 5}, {}, 10, 2},
        {"6|4 alone: 10 is two 5s", {6, 4}, {}, 10, 2},
        {"6|6 alone: 12 is four 3s", {6, 6}, {}, 0, 4},
        {"3|3 alone: 6 is two 3s", {3, 3}, {}, 0, 2},
        {"6|3 alone: 9 is three 3s", {6, 3}, {}, 0, 3},
        {"6|5 alone: 11 is neither", {6, 5}, {}, 0, 0},
        {"0|0 alone: nothing open", {0, 0}, {}, 0, 0},
        {"5|0 on the spinner 5|5: three free 5s and a blank, 15 is three 5s and five 3s",
         {5, 5},
         Pips{5, 0},
         15,
         8},
        {"6|3 on the spinner 6|6: three free 6s and a 3, 21 is seven 3s", {6, 6}, Pips{6, 3}, 0, 7},
        {"6|4 on the spinner 6|6: 18 + 4 = 22 is neither", {6, 6}, Pips{6, 4}, 0, 0},
        {"3|0 on 6|3: 6 and 0 open, two 3s", {6, 3}, Pips{3, 0}, 0, 2},
        {"1|2 on 4|1: 4 and 2 open, two 3s", {4, 1}, Pips{1, 2}, 0, 2},
        {"4|5 on 6|4: 6 and 5 open, 11 is neither", {6, 4}, Pips{4, 5}, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kEveryVariant) {
            SCOPED_TRACE(std::string(c.label) + " in " + VariantTitle(variant));
            // A second tile in each hand keeps both hands from emptying.
            const std::vector<Pips> player1 = {c.opening, {2, 2}};
            // Without a reply Player2 gets 1|1 as a filler. The hand has to be dealt even though
            // it never moves in that case.
            const std::vector<Pips> player2 = {c.reply.value_or(Pips{1, 1}), {0, 1}};
            Match match = Dealt(variant, player1, player2);
            // Draw and Block fall through to 0, which also checks that they ignore ends the other
            // two would count.
            const std::int32_t expected = variant == kAllFives         ? c.allFives
                                          : variant == kFivesAndThrees ? c.fivesAndThrees
                                                                       : 0;
            Owner mover = Owner::Player1;
            // The opening is laid first and the mover switches, so the opening's own points stay
            // on Player1's score. For 5|0 on 5|5 in All Fives, Player1 already has 10 while the 15
            // checked below belongs to Player2.
            if (c.reply) {
                ASSERT_TRUE(match.Play(Owner::Player1, T(c.opening), 0));
                mover = Owner::Player2;
            }
            const Pips laid = c.reply.value_or(c.opening);
            // Asked before Play, while the tile is still in hand. Position 0 serves both cases: it
            // is passed for the opening on an empty board, and it names the first laid tile for a
            // reply.
            EXPECT_EQ(match.PointsFor(mover, T(laid), 0), expected)
                << "the preview says what the move scores";
            ASSERT_TRUE(match.Play(mover, T(laid), 0));
            EXPECT_EQ(match.Score(mover), expected);
            EXPECT_FALSE(match.GameOver());
        }
    }
}

// Player1 goes out with a single tile; Player2 is left holding `left`.
TEST_F(MatchRulesTest, AnEmptiedHandEndsTheGameAndScoresAsTheVariantSays) {
    struct Case {
        const char* label;
        Pips last;
        std::vector<Pips> left;
        std::int32_t allFives;        // 5 for every tile left
        std::int32_t pipsLeft;        // Draw and Block: the pips left
        std::int32_t fivesAndThrees;  // the last tile's own points and one more
    };
    // In All Fives the last tile's open ends are not added to the count of tiles left: 6|4 has 10
    // open, yet the 10 expected is 2 tiles times 5, not 20. Fives-and-Threes does add both: 10 is
    // two 5s, plus 1 for going out, makes 3.
    const Case cases[] = {
        {"6|4 out against 2|1 and 3|3", {6, 4}, {{2, 1}, {3, 3}}, 10, 9, 3},
        {"6|5 out against 0|0", {6, 5}, {{0, 0}}, 5, 0, 1},
        {"3|3 out against 6|6, 5|4 and 1|0", {3, 3}, {{6, 6}, {5, 4}, {1, 0}}, 15, 22, 3},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kEveryVariant) {
            SCOPED_TRACE(std::string(c.label) + " in " + VariantTitle(variant));
            Match match = Dealt(variant, {c.last}, c.left);
            const std::int32_t expected = variant == kAllFives         ? c.allFives
                                          : variant == kFivesAndThrees ? c.fivesAndThrees
                                                                       : c.pipsLeft;
            // The preview has to include what going out earns, not just the open ends.
            EXPECT_EQ(match.PointsFor(Owner::Player1, T(c.last), 0), expected);
            ASSERT_TRUE(match.Play(Owner::Player1, T(c.last), 0));
            EXPECT_TRUE(match.GameOver());
            // The game and the match end separately: the highest score here is 22, well short of
            // the default targets of 100 and 61.
            EXPECT_FALSE(match.MatchOver());
            EXPECT_EQ(match.Score(Owner::Player1), expected);
            EXPECT_EQ(match.Score(Owner::Player2), 0);
            EXPECT_FALSE(match.Play(Owner::Player2, T(c.left.front()), 0)) << "the game is over";
        }
    }
}

// Covers going out on a reply rather than on an opening. The 8 left open divides by neither five
// nor three, so Player2's score is purely what going out earns, and Player1's score shows that
// points from an earlier move survive the end of the game.
TEST_F(MatchRulesTest, TheLastTileOfAReplyCountsTheHandLeftBehind) {
    // Player1 opens 6|4 and keeps 0|0; Player2 goes out with 4|2 on the 4, leaving 6 and 2 open (8).
    struct Case {
        Variant variant;
        std::int32_t player1;
        std::int32_t player2;
    };
    const Case cases[] = {
        {kAllFives, 10, 5},       // one tile left, 5
        {kDraw, 0, 0},            // the blank double holds no pips
        {kBlock, 0, 0},           //
        {kFivesAndThrees, 2, 1},  // 8 scores nothing; going out scores 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(VariantTitle(c.variant));
        Match match = Dealt(c.variant, {{6, 4}, {0, 0}}, {{4, 2}});
        ASSERT_TRUE(match.Play(Owner::Player1, T({6, 4}), 0));
        ASSERT_TRUE(match.Play(Owner::Player2, T({4, 2}), 0));
        EXPECT_TRUE(match.GameOver());
        EXPECT_EQ(match.Score(Owner::Player1), c.player1);
        EXPECT_EQ(match.Score(Owner::Player2), c.player2);
    }
}

// Player1 opens 1|1 and nobody can follow it: Draw and Block give the game to the hand with fewer pips,
// which scores the pips of the other hand; All Fives and Fives-and-Threes count nothing.
TEST_F(MatchRulesTest, ABlockedGameGoesToTheLighterHand) {
    // An empty taker stands for a tie. The points are the whole count of the losing hand, not the
    // difference: 12 against 13 gives 13, not 1.
    struct Case {
        const char* label;
        Pips kept;  // Player1's second tile
        std::vector<Pips> player2;
        std::optional<Owner> taker;
        std::int32_t points;
    };
    const Case cases[] = {
        {"12 pips against 2|2 and 5|4 (13): Player1 takes 13", {6, 6}, {{2, 2}, {5, 4}}, Owner::Player1, 13},
        {"12 pips against 2|2 and 0|3 (7): Player2 takes 12", {6, 6}, {{2, 2}, {0, 3}}, Owner::Player2, 12},
        {"11 pips against 2|2 and 4|3 (11): a tie scores nothing", {6, 5}, {{2, 2}, {4, 3}}, {}, 0},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kEveryVariant) {
            SCOPED_TRACE(std::string(c.label) + " in " + VariantTitle(variant));
            Match match = Dealt(variant, {{1, 1}, c.kept}, c.player2);
            // 1|1 leaves 2 open, which scores in no variant, so the final scores hold only what
            // the blocked game gives. Neither kept tile has a 1, so Player1 cannot follow either.
            ASSERT_TRUE(match.Play(Owner::Player1, T({1, 1}), 0));
            // Drops the opening's events, so that the sum at the end covers only what the block
            // adds.
            match.ClearEvents();
            if (variant == kAllFives) {
                // The game it always was: the stuck player ends the game at once.
                EXPECT_EQ(match.Pass(Owner::Player2).refusal, Refusal::NoPassing);
                ASSERT_TRUE(match.Block());
            } else {
                // These deals leave the boneyard empty, which Draw and Fives-and-Threes require
                // before they accept a pass.
                ASSERT_TRUE(match.Pass(Owner::Player2));
                EXPECT_FALSE(match.GameOver()) << "one pass does not block the game";
                EXPECT_EQ(match.Turn(), Owner::Player1);
                ASSERT_TRUE(match.Pass(Owner::Player1));
            }
            EXPECT_TRUE(match.GameOver());
            const bool counted = variant == kDraw || variant == kBlock;
            // Comparing an empty optional with an owner is false, so a tie gives 0 on both sides
            // without a case of its own.
            const std::int32_t player1 = counted && c.taker == Owner::Player1 ? c.points : 0;
            const std::int32_t player2 = counted && c.taker == Owner::Player2 ? c.points : 0;
            EXPECT_EQ(match.Score(Owner::Player1), player1);
            EXPECT_EQ(match.Score(Owner::Player2), player2);
            EXPECT_EQ(PointsOf(match, MatchEventKind::HandsCounted), player1 + player2);
        }
    }
}

// The same deal is played under three rule sets, so each difference in the answers comes from the
// rules and not from the tiles.
TEST_F(MatchRulesTest, WhoMayDrawAndWhoMayPass) {
    // Player1 opens 1|1; Player2 holds nothing that fits and the boneyard holds 1|2.
    const std::vector<Pips> player1 = {{1, 1}, {6, 6}};
    const std::vector<Pips> player2 = {{2, 2}, {5, 4}};
    const std::vector<Pips> boneyard = {{1, 2}};

    Match draw = Dealt(kDraw, player1, player2, boneyard);
    ASSERT_TRUE(draw.Play(Owner::Player1, T({1, 1}), 0));
    // The boneyard is not empty either, so this also fixes which reason is reported first: being
    // out of turn comes before the tiles left to draw.
    EXPECT_EQ(draw.Pass(Owner::Player1).refusal, Refusal::NotYourTurn);
    EXPECT_EQ(draw.Pass(Owner::Player2).refusal, Refusal::BoneyardNotEmpty) << "Draw: 1|2 is left to draw";
    ASSERT_TRUE(draw.Draw(Owner::Player2, T({1, 2})));
    // The refusal is TileFits and not NotYourTurn, which shows that drawing keeps the turn with
    // the player who drew.
    EXPECT_EQ(draw.Pass(Owner::Player2).refusal, Refusal::TileFits) << "the drawn 1|2 fits";

    Match block = Dealt(kBlock, player1, player2, boneyard);
    ASSERT_TRUE(block.Play(Owner::Player1, T({1, 1}), 0));
    // The tile named is in the boneyard and would fit, so only the variant's ban on drawing can
    // refuse it.
    EXPECT_EQ(block.Draw(Owner::Player2, T({1, 2})).refusal, Refusal::NoDrawing) << "Block: nobody draws";
    EXPECT_FALSE(block.CanDraw(Owner::Player2));
    ASSERT_TRUE(block.Pass(Owner::Player2)) << "Block: the tiles left stay out of play";
    // The pass went through with this tile still undrawn, so in Block the boneyard must not count
    // as a reason to refuse one.
    EXPECT_EQ(block.Boneyard().size(), 1u);

    Match fives = Dealt(kAllFives, player1, player2, boneyard);
    ASSERT_TRUE(fives.Play(Owner::Player1, T({1, 1}), 0));
    EXPECT_EQ(fives.Pass(Owner::Player2).refusal, Refusal::NoPassing) << "All Fives never passes";
    EXPECT_TRUE(fives.Draw(Owner::Player2, T({1, 2})));
}

// Player1 opens 1|1; Player2, to move, holds `player2` and the boneyard `boneyard`. A block is refused
// while a move or a draw exists, a draw while a tile fits, a pass where the rules have none, each with
// its reason; what the rules allow is taken.
TEST_F(MatchRulesTest, EachVariantRefusesABlockWhileAMoveOrADrawExists) {
    using R = Refusal;
    // The fields are the three actions Player2 may try, in the order the rows below list them.
    // None means the action is accepted.
    struct Answers {
        Refusal block, draw, pass;
    };
    struct Case {
        const char* label;
        std::vector<Pips> player2;
        std::vector<Pips> boneyard;
        // Here the names are variants, while in Answers block and draw are actions: c.draw.block
        // is what the Draw variant says to a block.
        Answers allFives, draw, block, fivesAndThrees;
    };
    // Where two reasons hold at once, the rows fix which is given. In the first, a tile fits and
    // 6|6 is there to draw, and a block is refused with TileFits. In the last, Block answers a
    // draw with NoDrawing although the boneyard is also empty.
    const Case cases[] = {
        {"1|2 fits, 6|6 to draw",
         {{1, 2}, {5, 4}},
         {{6, 6}},
         {R::TileFits, R::TileFits, R::NoPassing},
         {R::TileFits, R::TileFits, R::TileFits},
         {R::TileFits, R::NoDrawing, R::TileFits},
         {R::TileFits, R::TileFits, R::TileFits}},
        {"nothing fits, 6|6 to draw",
         {{2, 2}, {5, 4}},
         {{6, 6}},
         {R::BoneyardNotEmpty, R::None, R::NoPassing},
         {R::BoneyardNotEmpty, R::None, R::BoneyardNotEmpty},
         {R::None, R::NoDrawing, R::None},
         {R::BoneyardNotEmpty, R::None, R::BoneyardNotEmpty}},
        {"nothing fits, nothing to draw",
         {{2, 2}, {5, 4}},
         {},
         {R::None, R::BoneyardEmpty, R::NoPassing},
         {R::None, R::BoneyardEmpty, R::None},
         {R::None, R::NoDrawing, R::None},
         {R::None, R::BoneyardEmpty, R::None}},
    };
    for (const Case& c : cases) {
        for (const Variant variant : kEveryVariant) {
            SCOPED_TRACE(std::string(c.label) + " in " + VariantTitle(variant));
            const Answers& expected = variant == kAllFives ? c.allFives
                                      : variant == kDraw   ? c.draw
                                      : variant == kBlock  ? c.block
                                                           : c.fivesAndThrees;
            // The spare 6|5 keeps Player1's hand from emptying on the opening, which would end the
            // game before any question is asked.
            Match match = Dealt(variant, {{1, 1}, {6, 5}}, c.player2, c.boneyard);
            ASSERT_TRUE(match.Play(Owner::Player1, T({1, 1}), 0));
            // The checks run first, on the match the copies are taken from, so each real attempt
            // below starts from the same position and must give the same answer as its check.
            EXPECT_EQ(match.CheckBlock(), expected.block);
            EXPECT_EQ(match.CheckDraw(Owner::Player2), expected.draw);
            EXPECT_EQ(match.CheckPass(Owner::Player2), expected.pass);
            EXPECT_EQ(match.CanDraw(Owner::Player2), expected.draw == R::None);
            // Tried for real, each on its own copy: a refusal leaves the game going.
            Match blocked = match;
            EXPECT_EQ(blocked.Block().refusal, expected.block);
            EXPECT_EQ(blocked.GameOver(), expected.block == R::None);
            // An empty boneyard has no front tile to name, so the real draw is tried only when
            // there is one; CheckDraw has already covered the empty case.
            if (!c.boneyard.empty()) {
                Match drawn = match;
                EXPECT_EQ(drawn.Draw(Owner::Player2, T(c.boneyard.front())).refusal, expected.draw);
                // An accepted draw adds exactly one tile to the hand, and a refused one leaves it
                // as dealt.
                EXPECT_EQ(drawn.Hand(Owner::Player2).size(),
                          c.player2.size() + (expected.draw == R::None ? 1 : 0));
            }
            Match passed = match;
            EXPECT_EQ(passed.Pass(Owner::Player2).refusal, expected.pass);
            // An accepted pass hands the turn over; a refused one leaves it with Player2.
            EXPECT_EQ(passed.Turn(), expected.pass == R::None ? Owner::Player1 : Owner::Player2);
        }
    }
}

// Guards the count of passes against running on across a move. A count that was never reset would
// end the game at Player2's second pass.
TEST_F(MatchRulesTest, OnlyTwoPassesInARowBlockTheGame) {
    // Block: Player1 opens 1|1, Player2 passes, Player1 lays 1|3 on the spinner, Player2 passes again:
    // a move came between, so the game goes on until Player1 passes too.
    Match match = Dealt(kBlock, {{1, 1}, {1, 3}, {6, 6}}, {{2, 2}, {5, 4}}, {{2, 5}});
    ASSERT_TRUE(match.Play(Owner::Player1, T({1, 1}), 0));
    ASSERT_TRUE(match.Pass(Owner::Player2));
    // The refusal must also leave the turn with Player1, or the next Play would fail.
    EXPECT_FALSE(match.Pass(Owner::Player1)) << "1|3 fits";
    // The ends now show 1 and 3. Player2's 2|2 and 5|4 match neither, and nor does Player1's
    // remaining 6|6, so both passes that follow are legal.
    ASSERT_TRUE(match.Play(Owner::Player1, T({1, 3}), 0));
    ASSERT_TRUE(match.Pass(Owner::Player2));
    EXPECT_FALSE(match.GameOver());
    ASSERT_TRUE(match.Pass(Owner::Player1));
    EXPECT_TRUE(match.GameOver());
    // Player1 holds 6|6 (12), Player2 holds 2|2 and 5|4 (13): Player1 takes 13.
    EXPECT_EQ(match.Score(Owner::Player1), 13);
}

// A target is won by going past it, not by reaching it, so each way of scoring is tried with a
// target one below the score and with one equal to it.
TEST_F(MatchRulesTest, EachVariantHasItsTargetAndOnlyPassingItWins) {
    struct Default {
        Variant variant;
        std::int32_t target;
    };
    for (const Default d :
         {Default{kAllFives, 100}, Default{kDraw, 100}, Default{kBlock, 100}, Default{kFivesAndThrees, 61}}) {
        // With no target the variant's default holds; the next line shows that an explicit one
        // replaces it whatever the variant.
        EXPECT_EQ(Match(set, Rules::For(d.variant)).Target(), d.target) << VariantTitle(d.variant);
        EXPECT_EQ(Match(set, Rules::For(d.variant), 250).Target(), 250) << VariantTitle(d.variant);
    }
    EXPECT_EQ(Match(set).Target(), 100);

    struct Case {
        const char* label;
        Variant variant;
        std::int32_t target;
        bool won;
    };
    const Case cases[] = {
        {"Fives-and-Threes: the opening 6|6 makes 4, past 3", kFivesAndThrees, 3, true},
        {"Fives-and-Threes: 4 reaches 4 and no more", kFivesAndThrees, 4, false},
        {"Draw: going out against 2|1 and 3|3 makes 9, past 8", kDraw, 8, true},
        {"Draw: 9 reaches 9 and no more", kDraw, 9, false},
        {"Block: the blocked game makes 13 for Player1, past 12", kBlock, 12, true},
        {"Block: 13 reaches 13 and no more", kBlock, 13, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.variant == kFivesAndThrees) {
            // Player1 still holds 2|2, so the match is won by the points of a single move, before
            // any hand is empty. 6|6 leaves 12 open, four 3s: 4 is past 3 but not past 4.
            Match match = Dealt(c.variant, {{6, 6}, {2, 2}}, {{1, 1}}, {}, c.target);
            ASSERT_TRUE(match.Play(Owner::Player1, T({6, 6}), 0));
            EXPECT_EQ(match.MatchOver(), c.won);
        } else if (c.variant == kDraw) {
            // 6|4 is Player1's only tile, so this play goes out and scores the pips left, 2 + 1 +
            // 3 + 3 = 9.
            Match match = Dealt(c.variant, {{6, 4}}, {{2, 1}, {3, 3}}, {}, c.target);
            ASSERT_TRUE(match.Play(Owner::Player1, T({6, 4}), 0));
            EXPECT_EQ(match.MatchOver(), c.won);
        } else {
            // Nobody can follow 1|1, so two passes block the game. Player1's 12 pips beat
            // Player2's 13, and the 13 scored is what meets the target.
            Match match = Dealt(c.variant, {{1, 1}, {6, 6}}, {{2, 2}, {5, 4}}, {}, c.target);
            ASSERT_TRUE(match.Play(Owner::Player1, T({1, 1}), 0));
            ASSERT_TRUE(match.Pass(Owner::Player2));
            ASSERT_TRUE(match.Pass(Owner::Player1));
            EXPECT_EQ(match.MatchOver(), c.won);
        }
        EXPECT_EQ(Match(set, Rules::For(c.variant), c.target).Target(), c.target);
    }
}

}  // namespace
