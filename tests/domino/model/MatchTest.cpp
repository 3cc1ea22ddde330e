#include "domino/model/match/Match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "domino/model/match/RuleBook.h"
#include "domino/model/match/Rules.h"
#include "domino/model/match/Variant.h"
#include "support/DoubleSix.h"

namespace {

using namespace VornTemplates::Domino::Model;

// Matches either orientation, so 0|5 and 5|0 give the same index; -1 means the set has no such
// tile.
int TileOf(const std::vector<Pips>& set, int up, int down) {
    for (std::size_t i = 0; i < set.size(); ++i) {
        if ((set[i].up == up && set[i].down == down) || (set[i].up == down && set[i].down == up)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An order that deals `first` to Player1 and `second` to Player2 (each filled up to 7 with the lowest
// tiles left), the rest to the boneyard.
std::vector<std::int32_t> OrderDealing(const std::vector<Pips>& set, std::vector<Pips> first,
                                       std::vector<Pips> second) {
    std::vector<std::int32_t> p1;
    std::vector<std::int32_t> p2;
    for (const Pips& p : first) {
        p1.push_back(TileOf(set, p.up, p.down));
    }
    for (const Pips& p : second) {
        p2.push_back(TileOf(set, p.up, p.down));
    }
    // Filled in ascending index order, which is what makes "the lowest tiles left" hold when the
    // hands are topped up below.
    std::vector<std::int32_t> rest;
    for (int i = 0; i < static_cast<int>(set.size()); ++i) {
        if (std::find(p1.begin(), p1.end(), i) == p1.end() &&
            std::find(p2.begin(), p2.end(), i) == p2.end()) {
            rest.push_back(i);
        }
    }
    // Taken tiles leave `rest`, so the second hand cannot receive a tile the first already got.
    // Player1 is filled first and thus gets the lower numbers.
    auto take = [&rest](std::vector<std::int32_t>& hand) {
        while (hand.size() < 7) {
            hand.push_back(rest.front());
            rest.erase(rest.begin());
        }
    };
    take(p1);
    take(p2);
    std::vector<std::int32_t> order = p1;
    // Deal gives positions 0 to 6 to Player1, 7 to the boneyard and 8 to 14 to Player2, so one
    // spare tile has to sit between the hands.
    order.push_back(rest.front());
    rest.erase(rest.begin());
    order.insert(order.end(), p2.begin(), p2.end());
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

class MatchTest : public ::testing::Test {
protected:
    // Must be declared before `match`, which is built from it; members are initialised in order of
    // declaration.
    std::vector<Pips> set = DoubleSix();
    Match match{set};
    int T(int up, int down) const { return TileOf(set, up, down); }
};

TEST_F(MatchTest, DealsSevenEachAndTheRestToTheBoneyardEighthFirst) {
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    // Reversed so that a tile's number differs from its position; with 0 to 27 in order, a mix-up
    // of the two would go unnoticed.
    std::reverse(order.begin(), order.end());
    ASSERT_TRUE(match.Deal(order));
    EXPECT_EQ(match.Hand(Owner::Player1), std::vector<std::int32_t>(order.begin(), order.begin() + 7));
    EXPECT_EQ(match.Hand(Owner::Player2), std::vector<std::int32_t>(order.begin() + 8, order.begin() + 15));
    ASSERT_EQ(match.Boneyard().size(), 14u);
    // The eighth tile of the order, between the two hands, becomes the first of the boneyard.
    EXPECT_EQ(match.Boneyard().front(), order[7]);
    EXPECT_TRUE(match.Board().empty());
    EXPECT_EQ(match.Turn(), Owner::Player1);
    // On an empty board both hands can play, although it is Player1's turn.
    EXPECT_TRUE(match.CanPlay(Owner::Player1) && match.CanPlay(Owner::Player2));
}

// Where a tile would lie is where Play then lays it, turned at the table's edge; a join the rules refuse
// has no place. Limits of half a tile turn every tile off the opening one.
TEST_F(MatchTest, WouldLayAnswersWherePlayLaysTheTile) {
    LineSettings line;
    line.tileLong = 1.0f;
    line.tileShort = 0.5f;
    line.verticalLimit = 0.5f;
    line.horizontalLimit = 0.5f;
    match.SetLine(line);
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(1, 2), T(2, 3), T(5, 6)},
                                std::vector<std::int32_t>{T(1, 4), T(0, 0)}, std::vector<std::int32_t>{}));
    const std::optional<LaidTile> opening = match.WouldLay(T(1, 2), -1);
    ASSERT_TRUE(opening.has_value());
    EXPECT_EQ(opening->x, 0.0f);
    EXPECT_EQ(opening->y, 0.0f);
    ASSERT_TRUE(match.Play(Owner::Player1, T(1, 2), -1));
    ASSERT_TRUE(match.Play(Owner::Player2, T(1, 4), 0));
    EXPECT_FALSE(match.WouldLay(T(5, 6), 0).has_value()) << "5|6 joins nothing";
    const std::optional<LaidTile> second = match.WouldLay(T(2, 3), 0);
    ASSERT_TRUE(second.has_value());
    ASSERT_TRUE(match.Play(Owner::Player1, T(2, 3), 0));
    const LaidTile& laid = match.Board().back();
    EXPECT_EQ(second->x, laid.x);
    EXPECT_EQ(second->y, laid.y);
    EXPECT_EQ(second->facing, laid.facing);
    EXPECT_EQ(second->bend, laid.bend);
    EXPECT_NE(laid.bend, LineBend::None);
}

TEST_F(MatchTest, RefusesAnOrderThatIsNotTheWholeSetOnce) {
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    // The three bad orders are one tile too short, one with a tile repeated and another missing,
    // and one with 28, just past the last index of the 28 tiles.
    std::vector<std::int32_t> twice = order;
    twice[3] = twice[4];
    std::vector<std::int32_t> outside = order;
    outside[0] = 28;
    EXPECT_FALSE(match.Deal(std::vector<std::int32_t>(order.begin(), order.end() - 1)));
    EXPECT_FALSE(match.Deal(twice));
    EXPECT_FALSE(match.Deal(outside));
    // A refused deal starts no game, and a match without a game reports itself as over.
    EXPECT_TRUE(match.GameOver());
}

TEST_F(MatchTest, MovesScoreTheOpenEndsAndPassTheTurn) {
    ASSERT_TRUE(match.Deal(OrderDealing(set, {{5, 0}, {2, 2}}, {{0, 3}, {6, 6}})));
    // Drops whatever the deal reported, so the count of three events below covers the moves alone.
    match.ClearEvents();
    // Refused plays must change nothing: the hand size, the turn and the event count checked later
    // would show a trace of them.
    EXPECT_FALSE(match.Play(Owner::Player2, T(0, 3), 0)) << "not its turn";
    EXPECT_FALSE(match.Play(Owner::Player1, T(0, 3), 0)) << "not in the hand";
    // The last argument is the board position to join; on an empty board it is 0. The ends 5 and 0
    // add up to 5, a multiple of five, so they score.
    ASSERT_TRUE(match.Play(Owner::Player1, T(5, 0), 0));
    EXPECT_EQ(match.Score(Owner::Player1), 5);
    EXPECT_EQ(match.Turn(), Owner::Player2);
    EXPECT_EQ(match.Hand(Owner::Player1).size(), 6u);
    EXPECT_FALSE(match.Play(Owner::Player2, T(6, 6), 0)) << "6|6 does not fit 5|0";
    ASSERT_TRUE(match.Play(Owner::Player2, T(0, 3), 0));
    // 5 and 3 open: 8, no points.
    EXPECT_EQ(match.Score(Owner::Player2), 0);
    EXPECT_EQ(match.Board().size(), 2u);
    EXPECT_EQ(match.Board()[1].openValue, 3);
    EXPECT_EQ(match.Board()[0].openValue, 5);
    const std::vector<MatchEvent>& events = match.Events();
    // The first move gives two events, the tile and its points; the second scores nothing and
    // gives one.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, MatchEventKind::TilePlayed);
    EXPECT_EQ(events[1].kind, MatchEventKind::PointsScored);
    EXPECT_EQ(events[1].points, 5);
    EXPECT_EQ(events[2].kind, MatchEventKind::TilePlayed);
    EXPECT_EQ(events[2].who, Owner::Player2);
}

TEST_F(MatchTest, AnOpeningDoubleIsTheSpinnerAndALaterOneIsNot) {
    ASSERT_TRUE(match.Deal(OrderDealing(set, {{5, 5}, {1, 1}}, {{5, 1}})));
    ASSERT_TRUE(match.Play(Owner::Player1, T(5, 5), 0));
    EXPECT_TRUE(match.Board()[0].spinner);
    // Both halves of the opening double count: 5 + 5 = 10.
    EXPECT_EQ(match.Score(Owner::Player1), 10);
    ASSERT_TRUE(match.Play(Owner::Player2, T(5, 1), 0));
    // Joins position 1, the 5|1 just laid, whose 1 is still open.
    ASSERT_TRUE(match.Play(Owner::Player1, T(1, 1), 1));
    EXPECT_FALSE(match.Board()[2].spinner);
}

TEST_F(MatchTest, DrawingTakesTheBoneyardTileIntoTheHandAndABlockEndsTheGame) {
    // 5|0 opens; nothing of Player2's fits a 5 or a blank.
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(5, 0), T(1, 1)},
                                std::vector<std::int32_t>{T(6, 6), T(2, 3)},
                                std::vector<std::int32_t>{T(3, 3), T(4, 4), T(6, 4)}));
    ASSERT_TRUE(match.Play(Owner::Player1, T(5, 0), 0));
    const std::int32_t tile = match.Boneyard()[1];
    EXPECT_FALSE(match.Draw(Owner::Player1, tile)) << "not its turn";
    EXPECT_FALSE(match.Draw(Owner::Player2, match.Hand(Owner::Player1)[0])) << "not in the boneyard";
    ASSERT_TRUE(match.Draw(Owner::Player2, tile));
    EXPECT_EQ(match.Hand(Owner::Player2).back(), tile);
    EXPECT_EQ(match.Boneyard().size(), 2u);
    EXPECT_EQ(match.Turn(), Owner::Player2);
    ASSERT_TRUE(match.Draw(Owner::Player2, T(3, 3)));
    ASSERT_TRUE(match.Draw(Owner::Player2, T(6, 4)));
    ASSERT_TRUE(match.Block());
    EXPECT_TRUE(match.GameOver());
    EXPECT_FALSE(match.MatchOver());
    EXPECT_EQ(match.Events().back().kind, MatchEventKind::GameBlocked);
}

// What the match is asked to do, one step at a time, in the refusal tables below.
enum class Step : std::uint8_t { Play, Draw, Block, TimeUp };
struct Action {
    Step step;
    Owner who = Owner::Player1;
    Pips tile{};
    std::int32_t boardPosition = 0;
};

// Every move, draw and block the rules forbid is refused with its reason, and the steps the rules allow
// are taken. Each case deals, takes its steps (all of which must be taken) and tries one more.
TEST_F(MatchTest, RefusesWhatTheRulesForbidAndSaysWhy) {
    using R = Refusal;
    constexpr Owner P1 = Owner::Player1;
    constexpr Owner P2 = Owner::Player2;
    // After 5|0 opens nothing of Player2's fits; of the boneyard only 2|5 would.
    const std::vector<Pips> player1{{5, 0}, {1, 1}, {6, 1}};
    const std::vector<Pips> player2{{6, 6}, {2, 3}, {4, 2}};
    const std::vector<Pips> boneyard{{3, 3}, {2, 5}, {4, 4}};
    const std::vector<Pips> shortBoneyard{{3, 3}};
    const Action opens{Step::Play, P1, {5, 0}};
    const Action drawsBlank{Step::Draw, P2, {3, 3}};
    const Action drawsFit{Step::Draw, P2, {2, 5}};
    struct Case {
        const char* label;
        const std::vector<Pips>* boneyard;
        std::vector<Action> before;
        Action tried;
        Refusal expected;
    };
    const Case cases[] = {
        {"play out of turn", &boneyard, {}, {Step::Play, P2, {6, 6}}, R::NotYourTurn},
        {"play a tile from the other hand", &boneyard, {}, {Step::Play, P1, {6, 6}}, R::NotInHand},
        {"play a boneyard tile", &boneyard, {}, {Step::Play, P1, {3, 3}}, R::NotInHand},
        {"play any tile on the empty board", &boneyard, {}, {Step::Play, P1, {1, 1}, 5}, R::None},
        {"play on an end that does not match",
         &boneyard,
         {opens, drawsBlank, drawsFit, {Step::Play, P2, {2, 5}, 0}},
         {Step::Play, P1, {1, 1}, 0},
         R::NoMatchingEnd},
        {"play past the end of the line", &boneyard, {opens}, {Step::Play, P2, {6, 6}, 7}, R::NoMatchingEnd},
        {"play the drawn tile that fits", &boneyard, {opens, drawsFit}, {Step::Play, P2, {2, 5}, 0}, R::None},
        {"play after a blocked game",
         &shortBoneyard,
         {opens, drawsBlank, {Step::Block}},
         {Step::Play, P2, {6, 6}, 0},
         R::GameOver},
        {"play after the time ran out", &boneyard, {{Step::TimeUp}}, {Step::Play, P1, {5, 0}}, R::MatchOver},

        {"draw while any tile fits the empty board", &boneyard, {}, {Step::Draw, P1, {3, 3}}, R::TileFits},
        {"draw while a drawn tile fits", &boneyard, {opens, drawsFit}, {Step::Draw, P2, {4, 4}}, R::TileFits},
        {"draw out of turn", &boneyard, {opens}, {Step::Draw, P1, {3, 3}}, R::NotYourTurn},
        {"draw a tile from a hand", &boneyard, {opens}, {Step::Draw, P2, {6, 1}}, R::NotInBoneyard},
        {"draw with nothing that fits", &boneyard, {opens}, {Step::Draw, P2, {4, 4}}, R::None},
        {"draw from an empty boneyard",
         &shortBoneyard,
         {opens, drawsBlank},
         {Step::Draw, P2, {3, 3}},
         R::BoneyardEmpty},
        {"draw after the time ran out", &boneyard, {opens, {Step::TimeUp}}, drawsBlank, R::MatchOver},

        {"block while any tile fits the empty board", &boneyard, {}, {Step::Block}, R::TileFits},
        {"block while a drawn tile fits", &boneyard, {opens, drawsFit}, {Step::Block}, R::TileFits},
        {"block while the boneyard has tiles", &boneyard, {opens}, {Step::Block}, R::BoneyardNotEmpty},
        {"block with nothing to lay or draw", &shortBoneyard, {opens, drawsBlank}, {Step::Block}, R::None},
        {"block a game already blocked",
         &shortBoneyard,
         {opens, drawsBlank, {Step::Block}},
         {Step::Block},
         R::GameOver},
        {"block after the time ran out",
         &shortBoneyard,
         {opens, drawsBlank, {Step::TimeUp}},
         {Step::Block},
         R::MatchOver},
    };
    const auto numbers = [this](const std::vector<Pips>& pile) {
        std::vector<std::int32_t> tiles;
        for (const Pips p : pile) {
            tiles.push_back(T(p.up, p.down));
        }
        return tiles;
    };
    const auto check = [this](Match& m, const Action& a) -> Refusal {
        const std::int32_t tile = T(a.tile.up, a.tile.down);
        switch (a.step) {
            case Step::Play:
                return m.CheckPlay(a.who, tile, a.boardPosition);
            case Step::Draw:
                return m.CheckDraw(a.who, tile);
            case Step::Block:
                return m.CheckBlock();
            case Step::TimeUp:
                break;
        }
        return Refusal::None;
    };
    const auto take = [this](Match& m, const Action& a) -> Verdict {
        const std::int32_t tile = T(a.tile.up, a.tile.down);
        switch (a.step) {
            case Step::Play:
                return m.Play(a.who, tile, a.boardPosition);
            case Step::Draw:
                return m.Draw(a.who, tile);
            case Step::Block:
                return m.Block();
            case Step::TimeUp:
                m.EndOnTime();
                break;
        }
        return {};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Match fresh(set);
        ASSERT_TRUE(fresh.DealHands(numbers(player1), numbers(player2), numbers(*c.boneyard)));
        for (const Action& a : c.before) {
            ASSERT_EQ(take(fresh, a).refusal, Refusal::None);
        }
        const std::vector<std::int32_t> hand1 = fresh.Hand(P1);
        const std::vector<std::int32_t> hand2 = fresh.Hand(P2);
        const std::vector<std::int32_t> pile = fresh.Boneyard();
        const std::size_t laid = fresh.Board().size();
        const bool over = fresh.GameOver();
        EXPECT_EQ(check(fresh, c.tried), c.expected) << "asked";
        const Verdict verdict = take(fresh, c.tried);
        EXPECT_EQ(verdict.refusal, c.expected) << "tried";
        EXPECT_EQ(static_cast<bool>(verdict), c.expected == Refusal::None);
        if (c.expected != Refusal::None) {
            // A refusal changes nothing.
            EXPECT_NE(std::string(Describe(c.expected)), "");
            EXPECT_EQ(fresh.Hand(P1), hand1);
            EXPECT_EQ(fresh.Hand(P2), hand2);
            EXPECT_EQ(fresh.Boneyard(), pile);
            EXPECT_EQ(fresh.Board().size(), laid);
            EXPECT_EQ(fresh.GameOver(), over);
        }
    }
}

// The legal joins of a tile are exactly the places Play takes it, and the points and open ends asked for
// a move are what Play gives and leaves: checked on every tile and every place through whole games.
TEST_F(MatchTest, LegalJoinsAndPointsForAnswerAsPlayDoes) {
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    int moves = 0;
    int scoring = 0;
    for (int game = 0; game < 30; ++game) {
        std::rotate(order.begin(), order.begin() + 3, order.end());
        std::swap(order[static_cast<std::size_t>(game % 28)],
                  order[static_cast<std::size_t>((game * 11) % 28)]);
        ASSERT_TRUE(match.Deal(order));
        while (!match.GameOver()) {
            match.ClearEvents();
            const Owner mover = match.Turn();
            // Every tile in the hand against every place, before anything is played.
            std::int32_t chosen = -1;
            std::int32_t chosenAt = -1;
            for (const std::int32_t tile : match.Hand(mover)) {
                const std::vector<Placement> joins = match.LegalJoins(tile);
                EXPECT_EQ(match.CheckPlayAnywhere(mover, tile) == Refusal::None, !joins.empty());
                if (match.Board().empty()) {
                    ASSERT_EQ(joins.size(), 1u);
                    EXPECT_TRUE(joins[0].Opens());
                }
                const auto listed = [&joins](std::int32_t at) {
                    return std::any_of(joins.begin(), joins.end(),
                                       [at](const Placement& p) { return p.boardPosition == at; });
                };
                for (std::int32_t at = 0;
                     !match.Board().empty() && at < static_cast<std::int32_t>(match.Board().size()); ++at) {
                    EXPECT_EQ(match.CheckPlay(mover, tile, at) == Refusal::None, listed(at));
                }
                if (chosen < 0 && !joins.empty()) {
                    chosen = tile;
                    chosenAt = joins.back().boardPosition;
                }
            }
            const bool played = chosen >= 0;
            if (played) {
                const std::int32_t expected = match.PointsFor(mover, chosen, chosenAt);
                const std::int32_t openAfter = match.OpenEndsAfter(mover, chosen, chosenAt);
                const bool opening = match.Board().empty();
                const std::int32_t before = match.Score(mover);
                ASSERT_TRUE(match.Play(mover, chosen, chosenAt));
                EXPECT_EQ(match.Score(mover) - before, expected);
                if (!opening) {
                    EXPECT_EQ(RuleBook::OpenEndTotal(match.Board()), openAfter) << "the ends the move left";
                }
                scoring += expected > 0 ? 1 : 0;
                ++moves;
            }
            if (played) {
                continue;
            }
            EXPECT_FALSE(match.CanPlay(mover));
            if (!match.Boneyard().empty()) {
                ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
            } else {
                ASSERT_TRUE(match.Block());
            }
        }
    }
    EXPECT_GT(moves, 100);
    EXPECT_GT(scoring, 10);
    EXPECT_TRUE(match.LegalJoins(28).empty()) << "not a tile of the set";
    EXPECT_EQ(match.PointsFor(Owner::Player1, 28, 0), 0);
}

// A side sees its own hand, the line and how many tiles the others hold; the other hand and the
// boneyard are one pile of unseen tiles in tile-set order.
TEST_F(MatchTest, TheTableAsOneSideSeesItHidesTheOtherHand) {
    Match scored(set);
    scored.AwardPoints(Owner::Player2, 20);
    ASSERT_TRUE(scored.DealHands(std::vector<std::int32_t>{T(5, 0), T(1, 1), T(6, 1)},
                                 std::vector<std::int32_t>{T(6, 6), T(2, 3)},
                                 std::vector<std::int32_t>{T(4, 4), T(3, 3)}));
    ASSERT_TRUE(scored.Play(Owner::Player1, T(5, 0), 0));
    const SeenTable seen = scored.SeenBy(Owner::Player2);
    EXPECT_EQ(seen.side, Owner::Player2);
    EXPECT_EQ(seen.turn, Owner::Player2);
    EXPECT_EQ(seen.handTiles, (std::vector<std::int32_t>{T(6, 6), T(2, 3)}));
    EXPECT_EQ(seen.hand, (std::vector<Pips>{set[T(6, 6)], set[T(2, 3)]}));
    ASSERT_EQ(seen.board.size(), 1u);
    ASSERT_EQ(seen.open.size(), 1u);
    EXPECT_EQ(seen.openPositions, std::vector<std::int32_t>{0});
    EXPECT_EQ(seen.opponentHandSize, 2);
    EXPECT_EQ(seen.boneyardCount, 2);
    EXPECT_EQ(seen.ownScore, 20);
    EXPECT_EQ(seen.opponentScore, 5);
    EXPECT_EQ(seen.target, Match::kDefaultTarget);
    // Every tile neither in Player2's hand nor laid: Player1's two, the boneyard's two and the rest of
    // the set that was dealt to nobody, in pip order (the double six's numbering follows it).
    ASSERT_EQ(seen.unseen.size(), 28u - 3u);
    for (std::size_t i = 1; i < seen.unseen.size(); ++i) {
        EXPECT_TRUE(T(seen.unseen[i - 1].up, seen.unseen[i - 1].down) <
                    T(seen.unseen[i].up, seen.unseen[i].down));
    }
    for (const Pips hidden : {set[T(1, 1)], set[T(6, 1)], set[T(4, 4)], set[T(3, 3)]}) {
        EXPECT_NE(std::find(seen.unseen.begin(), seen.unseen.end(), hidden), seen.unseen.end());
    }
    for (const Pips known : {set[T(6, 6)], set[T(2, 3)], set[T(5, 0)]}) {
        EXPECT_EQ(std::find(seen.unseen.begin(), seen.unseen.end(), known), seen.unseen.end());
    }
    const TableView view = seen.View();
    EXPECT_FALSE(view.boardEmpty);
    EXPECT_EQ(view.hand.size(), 2u);
    EXPECT_EQ(view.open.size(), 1u);
    EXPECT_EQ(view.opponentHandSize, 2);
}

// The countdown ends the match where it stands: lost on time, nobody's win, nothing more played; the
// next deal starts a new match from nothing.
TEST_F(MatchTest, TheCountdownEndsTheMatchWithoutAWinner) {
    ASSERT_TRUE(match.Deal(OrderDealing(set, {{5, 0}}, {})));
    ASSERT_TRUE(match.Play(Owner::Player1, T(5, 0), 0));
    match.EndOnTime();
    EXPECT_TRUE(match.MatchOver());
    EXPECT_TRUE(match.TimedOut());
    EXPECT_TRUE(match.GameOver());
    EXPECT_FALSE(match.Winner().has_value());
    EXPECT_FALSE(match.CanDraw(Owner::Player2));
    ASSERT_TRUE(match.Deal(OrderDealing(set, {}, {})));
    EXPECT_FALSE(match.MatchOver());
    EXPECT_FALSE(match.TimedOut());
    EXPECT_EQ(match.Score(Owner::Player1), 0);
    EXPECT_EQ(match.Games(), 1);
}

// Plays whole games with the first tile that fits (drawing the first boneyard tile while nothing does)
// until a hand is emptied: the last tile scores nothing on the board, the other hand pays 5 a tile.
TEST_F(MatchTest, AnEmptiedHandScoresFiveForEveryTileLeftAndEndsTheGame) {
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    int dominoes = 0;
    for (int game = 0; game < 40 && dominoes < 5; ++game) {
        // Rotating and swapping vary the deal from game to game while `order` remains a
        // permutation of the 28 tiles, which Deal requires.
        std::rotate(order.begin(), order.begin() + 5, order.end());
        std::swap(order[static_cast<std::size_t>(game % 28)],
                  order[static_cast<std::size_t>((game * 7) % 28)]);
        ASSERT_TRUE(match.Deal(order));
        while (!match.GameOver()) {
            // Cleared before each step, so the events checked below belong to the winning move
            // alone.
            match.ClearEvents();
            const Owner mover = match.Turn();
            const Owner other = mover == Owner::Player1 ? Owner::Player2 : Owner::Player1;
            // Read before the move, because the payout depends on what the other hand holds when
            // this one empties. The score is saved too, since it can carry over from earlier games
            // of the match.
            const std::size_t otherHand = match.Hand(other).size();
            const std::int32_t before = match.Score(mover);
            bool played = false;
            // Iterates over a copy, because a successful Play removes the tile from the real hand.
            for (const std::int32_t tile : std::vector<std::int32_t>(match.Hand(mover))) {
                for (std::int32_t at = 0;
                     !played &&
                     at < std::max<std::int32_t>(1, static_cast<std::int32_t>(match.Board().size()));
                     ++at) {
                    played = match.Play(mover, tile, at);
                }
                if (played) {
                    break;
                }
            }
            // After a draw the turn stays, so the outer loop tries the same player again. The
            // boneyard shrinks with each draw, so this ends in a play or a block.
            if (!played && !match.Boneyard().empty()) {
                ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
            } else if (!played) {
                ASSERT_TRUE(match.Block());
            } else if (match.Hand(mover).empty()) {
                ++dominoes;
                const std::vector<MatchEvent>& events = match.Events();
                ASSERT_GE(events.size(), 2u);
                // Event 0 is the laid tile and event 1 the emptied hand, with one BonusTile for
                // each tile the opponent still holds. Three tiles left would mean 15 points.
                EXPECT_EQ(events[1].kind, MatchEventKind::Domino);
                EXPECT_EQ(events[1].points, static_cast<std::int32_t>(5 * otherHand));
                EXPECT_EQ(
                    std::count_if(events.begin(), events.end(),
                                  [](const MatchEvent& e) { return e.kind == MatchEventKind::BonusTile; }),
                    static_cast<std::ptrdiff_t>(otherHand));
                // The open ends may well add up to a multiple of five here, but the last tile
                // earns just the payout.
                EXPECT_EQ(
                    std::count_if(events.begin(), events.end(),
                                  [](const MatchEvent& e) { return e.kind == MatchEventKind::PointsScored; }),
                    0);
                EXPECT_EQ(match.Score(mover), before + static_cast<std::int32_t>(5 * otherHand));
                EXPECT_TRUE(match.GameOver());
            }
        }
    }
    // Guards against an empty pass, in case all 40 games ended blocked and the checks above were
    // not reached.
    EXPECT_GT(dominoes, 0);
}

TEST_F(MatchTest, PassingTheTargetWinsAndReachingItDoesNot) {
    // A target of 5 lets a win happen within three moves.
    Match shortMatch(set, 5);
    ASSERT_TRUE(shortMatch.Deal(OrderDealing(set, {{5, 0}, {5, 5}}, {{0, 0}, {6, 4}})));
    ASSERT_TRUE(shortMatch.Play(Owner::Player1, T(5, 0), 0));
    EXPECT_EQ(shortMatch.Score(Owner::Player1), 5);
    EXPECT_FALSE(shortMatch.MatchOver()) << "5 is the target, not past it";
    ASSERT_TRUE(shortMatch.Play(Owner::Player2, T(0, 0), 0));
    // 5 and the double 0 open: 5 points, Player2 reaches 5 and no more.
    EXPECT_EQ(shortMatch.Score(Owner::Player2), 5);
    EXPECT_FALSE(shortMatch.MatchOver());
    ASSERT_TRUE(shortMatch.Play(Owner::Player1, T(5, 5), 0));
    // 5|5 across the line on the 5: the double and the blank are open, 5 + 0 = 5 more.
    EXPECT_EQ(shortMatch.Score(Owner::Player1), 10);
    // Player1 now has 5 + 5 = 10, past the target. The later double counted its 5 once, unlike an
    // opening double.
    ASSERT_TRUE(shortMatch.MatchOver());
    EXPECT_EQ(shortMatch.Winner(), Owner::Player1);
    EXPECT_EQ(shortMatch.Events().back().kind, MatchEventKind::MatchWon);
    EXPECT_FALSE(shortMatch.Play(Owner::Player2, T(6, 4), 2)) << "the match is over";
    // The next deal starts a new match from nothing.
    ASSERT_TRUE(shortMatch.Deal(OrderDealing(set, {}, {})));
    EXPECT_EQ(shortMatch.Score(Owner::Player1), 0);
    // The game counter restarts with the new match, so this deal is its game 1.
    EXPECT_EQ(shortMatch.Games(), 1);
}

// A game from hands the screen or a set position gives: short hands, tiles out of play, the boneyard
// drawn from the front; anything but each tile at most once is refused.
TEST_F(MatchTest, DealsExactHandsAndRefusesATileTwiceOrOutsideTheSet) {
    struct Case {
        const char* label;
        std::vector<std::int32_t> player1, player2, boneyard;
        bool dealt;
    };
    const Case cases[] = {
        {"short hands, the rest out of play", {T(0, 5), T(6, 6)}, {T(5, 5)}, {T(2, 3)}, true},
        {"an empty boneyard", {T(1, 1)}, {T(2, 2)}, {}, true},
        {"a tile twice", {T(1, 1)}, {T(1, 1)}, {}, false},
        {"a tile outside the set", {28}, {T(2, 2)}, {}, false},
        {"no tile number", {-1}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new match per case, so that GameOver after a refusal shows the state before a first
        // deal and not the leftovers of an earlier case.
        Match fresh(set);
        EXPECT_EQ(fresh.DealHands(c.player1, c.player2, c.boneyard), c.dealt);
        EXPECT_EQ(fresh.GameOver(), !c.dealt);
        if (!c.dealt) {
            continue;
        }
        // Hands and boneyard keep the given order, and hands need not hold seven tiles.
        EXPECT_EQ(fresh.Hand(Owner::Player1), c.player1);
        EXPECT_EQ(fresh.Hand(Owner::Player2), c.player2);
        EXPECT_EQ(fresh.Boneyard(), c.boneyard);
        EXPECT_EQ(fresh.Turn(), Owner::Player1);
        EXPECT_EQ(fresh.Games(), 1);
    }
}

// What the screen does to a match outside the rules of a move: points given by the cheats panel (kept
// through the first deal, counted for a win at the owner's next move), a hand thinned by a set position,
// and the scores cleared at the end of a match.
TEST_F(MatchTest, PointsGivenTilesTakenOutAndTurnedTilesFollowTheScreen) {
    Match fresh(set, 10);
    fresh.AwardPoints(Owner::Player1, 10);
    const std::vector<std::int32_t> player1{T(5, 0), T(6, 6), T(1, 2)};
    const std::vector<std::int32_t> player2{T(0, 0), T(6, 4)};
    const std::vector<std::int32_t> boneyard{T(3, 3)};
    ASSERT_TRUE(fresh.DealHands(player1, player2, boneyard));
    EXPECT_EQ(fresh.Score(Owner::Player1), 10) << "given before the first deal, kept";
    EXPECT_FALSE(fresh.MatchOver()) << "10 is the target, not past it";

    EXPECT_FALSE(fresh.TakeOut(Owner::Player2, T(5, 0))) << "not in that hand";
    ASSERT_TRUE(fresh.TakeOut(Owner::Player1, T(1, 2)));
    EXPECT_EQ(fresh.Hand(Owner::Player1), (std::vector<std::int32_t>{T(5, 0), T(6, 6)}));
    EXPECT_EQ(fresh.Boneyard(), std::vector<std::int32_t>{T(3, 3)}) << "out of the game, not drawn again";

    EXPECT_EQ(fresh.BoardPositionOf(T(5, 0)), -1) << "not laid yet";
    ASSERT_TRUE(fresh.Play(Owner::Player1, T(5, 0), 0));
    EXPECT_EQ(fresh.BoardPositionOf(T(5, 0)), 0);
    EXPECT_EQ(fresh.Score(Owner::Player1), 15);
    EXPECT_TRUE(fresh.MatchOver()) << "the given points count at the owner's move";

    fresh.ResetScores();
    EXPECT_EQ(fresh.Score(Owner::Player1), 0);
    EXPECT_EQ(fresh.Score(Owner::Player2), 0);
}

// The line turns at the table's edge inside the match: the same games laid out with the table's limits
// and without any stay shorter, with tiles turned; and because the rules read a laid tile's facing, the
// joins a tile is offered (where it goes, which way it faces) differ between the two at some point.
TEST_F(MatchTest, TheLineTurnsAtTheTablesEdgeAndTheRulesFollowIt) {
    LineSettings table;
    table.tileLong = 1.0f;
    table.tileShort = 0.5f;
    LineSettings endless = table;
    endless.verticalLimit = 1000.0f;
    endless.horizontalLimit = 1000.0f;
    Match turning(set);
    turning.SetLine(table);
    Match straight(set);
    straight.SetLine(endless);
    float turningReach = 0.0f;
    float straightReach = 0.0f;
    int turned = 0;
    int differentJoins = 0;
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    for (int game = 0; game < 60; ++game) {
        std::rotate(order.begin(), order.begin() + 3, order.end());
        std::swap(order[static_cast<std::size_t>(game % 28)],
                  order[static_cast<std::size_t>((game * 11) % 28)]);
        ASSERT_TRUE(turning.Deal(order));
        ASSERT_TRUE(straight.Deal(order));
        // Both play the first place of the first tile that fits on the turning line, while the
        // straight line takes the same move; once they part, the game is left.
        bool same = true;
        while (!turning.GameOver() && same) {
            const Owner mover = turning.Turn();
            std::int32_t tile = -1;
            std::int32_t at = -1;
            for (const std::int32_t t : turning.Hand(mover)) {
                const std::vector<Placement> here = turning.LegalJoins(t);
                const std::vector<Placement> there = straight.LegalJoins(t);
                // Where each join goes and which way the tile would face.
                const auto positions = [](const std::vector<Placement>& places) {
                    std::vector<std::tuple<std::int32_t, JoinAnchor, TileFacing>> at;
                    for (const Placement& p : places) {
                        at.emplace_back(p.boardPosition, p.join.anchor, p.join.facing);
                    }
                    return at;
                };
                differentJoins += positions(here) != positions(there) ? 1 : 0;
                if (tile < 0 && !here.empty()) {
                    tile = t;
                    at = here.front().boardPosition;
                }
            }
            if (tile >= 0) {
                ASSERT_TRUE(turning.Play(mover, tile, at));
                same = static_cast<bool>(straight.Play(mover, tile, at));
            } else if (!turning.Boneyard().empty()) {
                const std::int32_t drawn = turning.Boneyard().front();
                ASSERT_TRUE(turning.Draw(mover, drawn));
                same = static_cast<bool>(straight.Draw(mover, drawn));
            } else {
                ASSERT_TRUE(turning.Block());
                same = static_cast<bool>(straight.Block());
            }
        }
        for (const LaidTile& laid : turning.Board()) {
            turningReach = std::max({turningReach, std::abs(laid.x), std::abs(laid.y)});
            turned += laid.bend != LineBend::None ? 1 : 0;
        }
        for (const LaidTile& laid : straight.Board()) {
            straightReach = std::max({straightReach, std::abs(laid.x), std::abs(laid.y)});
            EXPECT_EQ(laid.bend, LineBend::None);
        }
    }
    EXPECT_GT(turned, 10);
    EXPECT_LT(turningReach, straightReach);
    EXPECT_GT(differentJoins, 0);
}

// Everything the rules and the screen read of a laid tile, as one comparable value.
auto Facts(const LaidTile& t) {
    return std::make_tuple(t.tile, t.pips.up, t.pips.down, t.facing, t.uses.UpUsed(), t.uses.DownUsed(),
                           t.uses.RightUsed(), t.uses.LeftUsed(), t.uses.AllUsed(), t.openValue, t.spinner,
                           t.x, t.y, t.bend);
}

void ExpectSameLine(const std::vector<LaidTile>& expected, const std::vector<LaidTile>& actual) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Facts(actual[i]), Facts(expected[i])) << "tile " << i << " of " << expected.size();
    }
}

// The screen shows a tile on the line once it has arrived: the line as it stood before a move must
// be the line that was there then, its sides and open ends untouched by the tiles laid since, and
// the turns of the line at the table's edge included.
TEST_F(MatchTest, TheLineAsItStoodIsTheLineThatWasThere) {
    LineSettings table;
    table.tileLong = 1.0f;
    table.tileShort = 0.5f;
    match.SetLine(table);
    std::vector<std::int32_t> order(28);
    std::iota(order.begin(), order.end(), 0);
    int compared = 0;
    for (int game = 0; game < 30; ++game) {
        std::rotate(order.begin(), order.begin() + 5, order.end());
        std::swap(order[static_cast<std::size_t>(game % 28)],
                  order[static_cast<std::size_t>((game * 13) % 28)]);
        ASSERT_TRUE(match.Deal(order));
        std::vector<std::vector<LaidTile>> lines{{}};
        while (!match.GameOver()) {
            const Owner mover = match.Turn();
            bool played = false;
            for (const std::int32_t tile : match.Hand(mover)) {
                const std::vector<Placement> joins = match.LegalJoins(tile);
                if (!joins.empty()) {
                    ASSERT_TRUE(match.Play(
                        mover, tile, joins[static_cast<std::size_t>(game) % joins.size()].boardPosition));
                    lines.push_back(match.Board());
                    played = true;
                    break;
                }
            }
            if (!played && !match.Boneyard().empty()) {
                ASSERT_TRUE(match.Draw(mover, match.Boneyard().front()));
            } else if (!played) {
                ASSERT_TRUE(match.Block());
            }
        }
        for (std::size_t count = 0; count < lines.size(); ++count) {
            SCOPED_TRACE("game " + std::to_string(game) + ", " + std::to_string(count) + " tiles");
            ExpectSameLine(lines[count], match.LineAsOf(count));
            ++compared;
        }
        ExpectSameLine(match.Board(), match.LineAsOf(match.Board().size() + 3));
    }
    EXPECT_GT(compared, 300);
}

// A line given to ResumeGame cannot be laid again: as far back as it goes, its tiles are shown as they
// stand.
TEST_F(MatchTest, AGivenLineIsShownAsItStands) {
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(5, 0), T(0, 3)},
                                std::vector<std::int32_t>{T(5, 5)}, std::vector<std::int32_t>{}));
    ASSERT_TRUE(match.Play(Owner::Player1, T(5, 0), 0));
    ASSERT_TRUE(match.Play(Owner::Player2, T(5, 5), 0));
    const std::vector<LaidTile> given = match.Board();
    Match resumed(set);
    ASSERT_TRUE(resumed.ResumeGame(given, std::vector<std::int32_t>{T(0, 3)},
                                   std::vector<std::int32_t>{T(6, 6)}, std::vector<std::int32_t>{},
                                   Owner::Player1, 0, 0));
    ExpectSameLine({given.front()}, resumed.LineAsOf(1));
    ASSERT_TRUE(resumed.Play(Owner::Player1, T(0, 3), 0));
    const std::vector<LaidTile> now = resumed.Board();
    ExpectSameLine({now[0], now[1]}, resumed.LineAsOf(2));
    ExpectSameLine(now, resumed.LineAsOf(3));
}

// The open ends the player reads: a lone tile shows both its ends (a double six, 12, which scoring
// would not count), and the line as it stood keeps its total while a later tile is on its way.
TEST_F(MatchTest, TheOpenEndsShownAreThoseOfTheLineAsItStood) {
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(6, 6), T(6, 1)},
                                std::vector<std::int32_t>{T(6, 3)}, std::vector<std::int32_t>{}));
    EXPECT_EQ(match.OpenEndsShown(0), 0);
    ASSERT_TRUE(match.Play(Owner::Player1, T(6, 6), 0));
    EXPECT_EQ(match.OpenEndsShown(1), 12) << "a lone double shows both its ends";
    ASSERT_TRUE(match.Play(Owner::Player2, T(6, 3), 0));
    EXPECT_EQ(match.OpenEndsShown(2), 3 * 6 + 3) << "the spinner's three free sides and the 3";
    EXPECT_EQ(match.OpenEndsShown(1), 12) << "before the 6|3 arrived";
    EXPECT_EQ(match.OpenEndsShown(9), match.OpenEndsShown(2));
}

// What a tile left in the other hand adds to the bonus of an emptied hand, by the rules: 5 where the
// tiles are counted, its pips where the pips are, and Play gives the same.
TEST_F(MatchTest, ATileLeftInTheOtherHandIsWorthWhatTheRulesCount) {
    struct Case {
        Variant variant;
        int up, down;
        std::int32_t worth;
    };
    const Case cases[] = {
        {Variant::AllFives, 6, 4, 5}, {Variant::AllFives, 0, 0, 5}, {Variant::Draw, 6, 4, 10},
        {Variant::Block, 0, 0, 0},    {Variant::Block, 2, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantName(c.variant)) + " " + std::to_string(c.up) + "|" +
                     std::to_string(c.down));
        Match ruled(set, Rules::For(c.variant));
        EXPECT_EQ(ruled.BonusWorth(T(c.up, c.down)), c.worth);
        // Player1 goes out with its only tile; Player2 is left holding the case's tile.
        ASSERT_TRUE(ruled.DealHands(std::vector<std::int32_t>{T(1, 5)},
                                    std::vector<std::int32_t>{T(c.up, c.down)}, std::vector<std::int32_t>{}));
        ASSERT_TRUE(ruled.Play(Owner::Player1, T(1, 5), 0));
        EXPECT_EQ(ruled.Score(Owner::Player1), c.worth);
    }
    EXPECT_EQ(Match(set, Rules::For(Variant::Draw)).BonusWorth(28), 0) << "not a tile of the set";
}

// Player1 opens 5|0 (open: 5 and 0). Player2 holds 1|1 and 1|3, nothing that fits: it draws 3|3, then
// 0|2, which it lays on the 0. Player1 lays 5|6 on the 5 (open: 6 and 2).
class DrawReadingTest : public MatchTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(5, 0), T(5, 6), T(4, 4)},
                                    std::vector<std::int32_t>{T(1, 1), T(1, 3)},
                                    std::vector<std::int32_t>{T(3, 3), T(0, 2), T(0, 0), T(6, 2), T(4, 1)}));
        ASSERT_TRUE(match.Play(Owner::Player1, T(5, 0), 0));
        ASSERT_TRUE(match.Draw(Owner::Player2, T(3, 3)));
        ASSERT_TRUE(match.Draw(Owner::Player2, T(0, 2)));
        ASSERT_TRUE(match.Play(Owner::Player2, T(0, 2), 0));
        ASSERT_TRUE(match.Play(Owner::Player1, T(5, 6), 0));
    }

    static std::uint32_t Numbers(std::initializer_list<int> numbers) {
        std::uint32_t bits = 0;
        for (const int n : numbers) {
            bits |= 1U << static_cast<unsigned>(n);
        }
        return bits;
    }
};

TEST_F(DrawReadingTest, DrawsShowTheNumbersAHandMisses) {
    // Drawn while 5 and 0 were open: neither is in the hand (3|3, kept, has neither).
    EXPECT_EQ(match.KnownMissing(Owner::Player2), Numbers({0, 5}));
    EXPECT_EQ(match.KnownMissing(Owner::Player1), 0u) << "Player1 never drew";

    // One draw that is laid at once: the hand is the one held before, so both readings hold.
    ASSERT_TRUE(match.Draw(Owner::Player2, T(6, 2)));
    ASSERT_TRUE(match.Play(Owner::Player2, T(6, 2), 2));
    EXPECT_EQ(match.KnownMissing(Owner::Player2), Numbers({0, 2, 5, 6}));

    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(1, 1)}, std::vector<std::int32_t>{T(2, 2)},
                                std::vector<std::int32_t>{}));
    EXPECT_EQ(match.KnownMissing(Owner::Player2), 0u) << "a new game knows nothing yet";
}

TEST_F(DrawReadingTest, TilesDrawnAndKeptAreKnownOnlyToMissThatTurnsNumbers) {
    // 0|0 is drawn and kept while 6 and 2 are open: the 0 learnt earlier may be back in the hand.
    ASSERT_TRUE(match.Draw(Owner::Player2, T(0, 0)));
    ASSERT_TRUE(match.Draw(Owner::Player2, T(6, 2)));
    ASSERT_TRUE(match.Play(Owner::Player2, T(6, 2), 2));
    EXPECT_EQ(match.KnownMissing(Owner::Player2), Numbers({2, 6}));
}

TEST_F(DrawReadingTest, AResumedGamePlaysOnAsTheOriginalAndRefusesATileTwice) {
    Match copy{set};
    const std::vector<std::int32_t>& p1 = match.Hand(Owner::Player1);
    const std::vector<std::int32_t>& p2 = match.Hand(Owner::Player2);
    ASSERT_TRUE(copy.ResumeGame(match.Board(), p1, p2, match.Boneyard(), Owner::Player2, 40, 7));
    EXPECT_EQ(copy.Score(Owner::Player1), 40);
    EXPECT_EQ(copy.Turn(), Owner::Player2);
    EXPECT_EQ(copy.KnownMissing(Owner::Player2), 0u);
    // 6|2 on the 6 leaves 2 and 2 open in both: no points.
    ASSERT_TRUE(copy.Draw(Owner::Player2, T(6, 2)));
    ASSERT_TRUE(copy.Play(Owner::Player2, T(6, 2), 2));
    EXPECT_EQ(copy.Board().back().openValue, 2);
    EXPECT_EQ(copy.Turn(), Owner::Player1);

    const std::vector<std::int32_t> twice = {T(1, 1), T(5, 0)};
    EXPECT_FALSE(copy.ResumeGame(match.Board(), twice, {}, {}, Owner::Player1, 0, 0)) << "5|0 is laid";
    EXPECT_FALSE(copy.ResumeGame({}, std::vector<std::int32_t>{T(1, 1)}, std::vector<std::int32_t>{T(1, 1)},
                                 {}, Owner::Player1, 0, 0));
}

// Player1 opens 4|1 (open: 4 and 1); Player2 lays 1|3 on the 1 for nothing (open: 4 and 3), though
// 1|6 there would have made 10.
TEST_F(MatchTest, AMoveForFewerPointsThanATileWouldHaveMadeSuggestsThatTileIsNotHeld) {
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{T(4, 1), T(6, 6), T(2, 2)},
                                std::vector<std::int32_t>{T(1, 3), T(5, 5), T(0, 0)},
                                std::vector<std::int32_t>{T(2, 3), T(0, 6)}));
    ASSERT_TRUE(match.Play(Owner::Player1, T(4, 1), 0));
    ASSERT_TRUE(match.Play(Owner::Player2, T(1, 3), 0));
    ASSERT_EQ(match.Score(Owner::Player2), 0);
    const std::vector<std::int32_t> passed = match.PassedOver(Owner::Player2);
    const auto has = [&passed](int tile) {
        return std::find(passed.begin(), passed.end(), tile) != passed.end();
    };
    EXPECT_TRUE(has(T(1, 6))) << "10 on the 1";
    EXPECT_FALSE(has(T(1, 2))) << "fits, but for nothing either (4 + 2)";
    EXPECT_FALSE(has(T(2, 3))) << "fits neither end";
    EXPECT_FALSE(has(T(6, 6))) << "fits neither end";
    EXPECT_FALSE(has(T(1, 3))) << "laid";
    EXPECT_TRUE(match.PassedOver(Owner::Player1).empty()) << "an opening tile is not read";
    // The move itself, as the table saw it.
    const std::vector<SeenMove> moves = match.MovesSinceDraw(Owner::Player2);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].played, set[static_cast<std::size_t>(T(1, 3))]);
    ASSERT_EQ(moves[0].openBefore.size(), 1u);
    EXPECT_EQ(moves[0].openBefore[0].tile, T(4, 1));
    EXPECT_EQ(moves[0].openIndex, 0);
    EXPECT_EQ(moves[0].otherHandSize, 2) << "Player1 held 6|6 and 2|2";
    EXPECT_EQ(moves[0].notLaid.size(), set.size() - 1) << "only 4|1 was down";
    const auto notLaid = [&moves, this](int tile) {
        return std::count(moves[0].notLaid.begin(), moves[0].notLaid.end(),
                          set[static_cast<std::size_t>(tile)]);
    };
    EXPECT_EQ(notLaid(T(4, 1)), 0);
    EXPECT_EQ(notLaid(T(1, 3)), 1) << "the tile laid was not down yet";
    EXPECT_TRUE(match.MovesSinceDraw(Owner::Player1).empty());

    // A draw may bring in a tile passed over before: the earlier moves tell nothing any more.
    ASSERT_TRUE(match.Draw(Owner::Player1, T(2, 3)));
    ASSERT_TRUE(match.Play(Owner::Player1, T(2, 3), match.BoardPositionOf(T(1, 3))));
    ASSERT_TRUE(match.Draw(Owner::Player2, T(0, 6)));
    EXPECT_TRUE(match.PassedOver(Owner::Player2).empty());
    EXPECT_TRUE(match.MovesSinceDraw(Owner::Player2).empty());

    Match quiet{set};
    quiet.KeepReadings(false);
    ASSERT_TRUE(quiet.DealHands(std::vector<std::int32_t>{T(4, 1), T(6, 6)},
                                std::vector<std::int32_t>{T(1, 3), T(5, 5)}, std::vector<std::int32_t>{}));
    ASSERT_TRUE(quiet.Play(Owner::Player1, T(4, 1), 0));
    ASSERT_TRUE(quiet.Play(Owner::Player2, T(1, 3), 0));
    EXPECT_TRUE(quiet.PassedOver(Owner::Player2).empty()) << "a match told to keep nothing keeps nothing";
    EXPECT_TRUE(quiet.MovesSinceDraw(Owner::Player2).empty());
}

}  // namespace
