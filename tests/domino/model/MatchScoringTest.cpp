// What a move scores and what the open ends add up to, asked of the match before the move and seen in
// its scores and events after: the figures the score display and the preview line above the hand show.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "domino/model/match/Match.h"

namespace {

using namespace VornTemplates::Domino::Model;

constexpr Owner P1 = Owner::Player1;
constexpr Owner P2 = Owner::Player2;
// In each hand beside the tiles of the line: joins nothing, so no move empties a hand.
constexpr Pips kSpare{9, 9};

// A game that lays `line` and nothing else: the first tile opens, each later one joins the tile laid
// just before it, and Player2 lays the last one. Everything but the last tile is played; Player2
// starts with `player2Score` points.
struct LineGame {
    Match match;
    std::int32_t last = 0;    // the last tile's number
    std::int32_t lastAt = 0;  // where it joins

    LineGame(const Rules& rules, const std::vector<Pips>& line, std::int32_t player2Score = 0,
             std::int32_t target = Match::kDefaultTarget)
        : match(TileSet(line), rules, target) {
        const auto count = static_cast<std::int32_t>(line.size());
        // Turns alternate and the last is Player2's.
        const Owner first = count % 2 == 1 ? P2 : P1;
        std::vector<std::int32_t> player1{count};
        std::vector<std::int32_t> player2{count + 1};
        for (std::int32_t i = 0; i < count; ++i) {
            const bool openersMove = i % 2 == 0;
            ((first == P1) == openersMove ? player1 : player2).push_back(i);
        }
        EXPECT_TRUE(match.ResumeGame({}, player1, player2, {}, first, 0, player2Score));
        last = count - 1;
        lastAt = last > 0 ? last - 1 : 0;
        for (std::int32_t i = 0; i < last; ++i) {
            EXPECT_TRUE(match.Play(match.Turn(), i, i > 0 ? i - 1 : 0)) << "tile " << i << " of the line";
        }
        EXPECT_EQ(match.Turn(), P2);
        match.ClearEvents();
    }

    static std::vector<Pips> TileSet(std::vector<Pips> line) {
        line.push_back(kSpare);
        line.push_back(kSpare);
        return line;
    }
};

std::int32_t EventPoints(const Match& match, MatchEventKind kind) {
    std::int32_t points = 0;
    for (const MatchEvent& event : match.Events()) {
        points += event.kind == kind ? event.points : 0;
    }
    return points;
}

int EventCount(const Match& match, MatchEventKind kind) {
    int count = 0;
    for (const MatchEvent& event : match.Events()) {
        count += event.kind == kind ? 1 : 0;
    }
    return count;
}

TEST(MatchScoringTest, ScoresOpenEndsThatMakeAMultipleOfFive) {
    struct Case {
        const char* label;
        std::vector<Pips> line;
        int pointsBefore;  // Player2's
        int openEnds;      // what the line shows once the last tile is laid
        int gain;
        bool wins;
    };
    const Case cases[] = {
        {"lone 5|0", {{5, 0}}, 0, 5, 5, false},
        {"lone 6|6 makes 12", {{6, 6}}, 0, 12, 0, false},
        {"lone 5|5", {{5, 5}}, 0, 10, 10, false},
        {"open ends 4 and 6", {{4, 2}, {2, 6}}, 0, 10, 10, false},
        {"spinner 5|5 with one side used, and a 0", {{5, 5}, {5, 0}}, 0, 15, 15, false},
        {"only blanks open", {{0, 1}, {1, 2}, {2, 0}}, 0, 0, 0, false},
        {"reaching the target exactly", {{5, 5}}, 90, 10, 10, false},
        {"passing it by one", {{5, 0}}, 96, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LineGame game(Rules::For(Variant::AllFives), c.line, c.pointsBefore);
        Match& match = game.match;
        const std::int32_t before = match.Score(P2);
        const std::int32_t other = match.Score(P1);
        EXPECT_EQ(match.OpenEndsAfter(P2, game.last, game.lastAt), c.openEnds);
        EXPECT_EQ(match.PointsFor(P2, game.last, game.lastAt), c.gain);

        ASSERT_TRUE(match.Play(P2, game.last, game.lastAt));

        EXPECT_EQ(match.Score(P2), before + c.gain);
        EXPECT_EQ(match.Score(P1), other);
        EXPECT_EQ(EventCount(match, MatchEventKind::PointsScored), c.gain > 0 ? 1 : 0)
            << "nothing is shown for no gain";
        EXPECT_EQ(EventPoints(match, MatchEventKind::PointsScored), c.gain);
        EXPECT_EQ(match.MatchOver(), c.wins);
        EXPECT_EQ(match.Winner() == P2, c.wins);
    }
}

TEST(MatchScoringTest, PointsCarryUntilResetAndTheWinWaitsForTheNextMove) {
    Match match({{5, 0}, {3, 3}, {1, 2}, {6, 6}});
    match.AwardPoints(P1, 0);
    EXPECT_EQ(match.Score(P1), 0);
    match.AwardPoints(P1, 35);
    match.SetTarget(30);
    ASSERT_TRUE(match.DealHands(std::vector<std::int32_t>{0, 1}, std::vector<std::int32_t>{2, 3},
                                std::vector<std::int32_t>{}));
    EXPECT_EQ(match.Score(P1), 35) << "a new deal keeps the points";
    EXPECT_FALSE(match.MatchOver()) << "points given outside play win nothing by themselves";
    ASSERT_TRUE(match.Play(P1, 0, 0));
    EXPECT_EQ(match.Winner(), P1) << "35 + 5 passes 30 on Player1's move";
    match.ResetScores();
    EXPECT_EQ(match.Score(P1), 0);
    EXPECT_EQ(match.Score(P2), 0);
}

// Emptying a hand counts the other hand one tile at a time, left to right as it is held, 5 points each.
TEST(MatchScoringTest, ADominoCountsTheOtherHandTileByTile) {
    Match match({{6, 4}, {4, 2}, {1, 1}, {3, 0}, {2, 5}});
    const std::vector<std::int32_t> player1{0, 2, 3, 4};
    ASSERT_TRUE(match.DealHands(player1, std::vector<std::int32_t>{1}, std::vector<std::int32_t>{}));
    ASSERT_TRUE(match.Play(P1, 0, 0));
    const std::int32_t before = match.Score(P2);
    match.ClearEvents();
    EXPECT_EQ(match.PointsFor(P2, 1, 0), 15);

    ASSERT_TRUE(match.Play(P2, 1, 0));

    const std::vector<MatchEvent>& events = match.Events();
    ASSERT_EQ(events.size(), 5u) << "played, the domino, three tiles counted";
    EXPECT_EQ(events[0].kind, MatchEventKind::TilePlayed);
    EXPECT_EQ(events[1].kind, MatchEventKind::Domino);
    EXPECT_EQ(events[1].points, 15);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MatchEvent& counted = events[2 + i];
        EXPECT_EQ(counted.kind, MatchEventKind::BonusTile);
        EXPECT_EQ(counted.who, P2);
        EXPECT_EQ(counted.tile, match.Hand(P1)[i]);
        EXPECT_EQ(counted.points, 5);
    }
    EXPECT_EQ(match.Score(P2), before + 15);
    EXPECT_TRUE(match.GameOver());
    EXPECT_FALSE(match.MatchOver());
}

// A bonus that passes the target ends the match at once rather than dealing a game that would have to
// be played to the next move before the win counted.
TEST(MatchScoringTest, ABonusPastTheTargetWinsAtOnce) {
    struct Case {
        int pointsBefore;
        bool wins;
    };
    for (const Case c : {Case{85, false}, Case{86, true}}) {
        SCOPED_TRACE(c.pointsBefore);
        Match match({{6, 4}, {1, 1}, {3, 0}, {2, 5}});
        const std::vector<LaidTile> board;
        ASSERT_TRUE(match.ResumeGame(board, std::vector<std::int32_t>{0}, std::vector<std::int32_t>{1, 2, 3},
                                     std::vector<std::int32_t>{}, P1, c.pointsBefore, 0));

        ASSERT_TRUE(match.Play(P1, 0, 0));

        EXPECT_EQ(match.Score(P1), c.pointsBefore + 15);
        EXPECT_EQ(match.MatchOver(), c.wins);
        EXPECT_EQ(match.Winner() == P1, c.wins);
        EXPECT_EQ(EventCount(match, MatchEventKind::MatchWon), c.wins ? 1 : 0);
        if (c.wins) {
            EXPECT_EQ(match.Events().back().kind, MatchEventKind::MatchWon) << "once every tile is counted";
        }
    }
}

// The line above the hand says what a move would score; it scores as the match's rules do.
TEST(MatchScoringTest, ThePreviewScoresAMoveByTheRulesOfTheMatch) {
    struct Case {
        int total;
        std::vector<Pips> line;
        int allFives;
        int fivesAndThrees;
    };
    const Case cases[] = {
        {15, {{5, 5}, {5, 0}}, 15, 8}, {6, {{4, 1}, {1, 2}}, 0, 2},         {10, {{4, 1}, {1, 6}}, 10, 2},
        {9, {{4, 1}, {1, 5}}, 0, 3},   {12, {{4, 4}, {4, 0}}, 0, 4},        {5, {{3, 1}, {1, 2}}, 5, 1},
        {11, {{6, 1}, {1, 5}}, 0, 0},  {0, {{0, 1}, {1, 2}, {2, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        for (const Variant variant :
             {Variant::AllFives, Variant::Draw, Variant::Block, Variant::FivesAndThrees}) {
            SCOPED_TRACE(std::to_string(c.total) + " in " + VariantTitle(variant));
            const int expected = variant == Variant::AllFives         ? c.allFives
                                 : variant == Variant::FivesAndThrees ? c.fivesAndThrees
                                                                      : 0;
            LineGame game(Rules::For(variant), c.line);
            Match& match = game.match;
            EXPECT_EQ(match.OpenEndsAfter(P2, game.last, game.lastAt), c.total);
            EXPECT_EQ(match.GameRules().PointsFor(c.total), expected);
            EXPECT_EQ(match.PointsFor(P2, game.last, game.lastAt), expected);
            const std::int32_t before = match.Score(P2);
            ASSERT_TRUE(match.Play(P2, game.last, game.lastAt));
            EXPECT_EQ(match.Score(P2) - before, expected);
        }
    }
}

}  // namespace
