/*
 * Judges the game by its pixels and its printed lines. The window tests start it with fixed flags,
 * take a screenshot and measure how much of a chosen region has an expected colour, so they depend
 * on where the layout puts things. The command tests read the output of a run and compare its
 * totals with sums taken from its own match lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/DominoProcess.h"
#include "support/GameScreenshotTest.h"
#include "support/ScreenPixels.h"

namespace {

using namespace ScreenPixels;

// What a person sees, checked on real window screenshots in a virtual display.
class WindowScreensTest : public GameScreenshotTest {};

TEST_F(WindowScreensTest, TheMainMenuShowsTheTitleTheTilesAndThePlayButton) {
    // Straight into the game scene: the boot and its consent dialog have tests of their own. On a clock
    // of its own the banner has come by the last frame, and the menu's buttons stand above it.
    const Engine::PixelBuffer shot = Shoot("menu", "--skip-boot --frames 30 --fixed-dt 0.05");
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    // Regions are given as fractions of the picture: left, top, right, bottom, counted from the
    // top. For the Play button, 0.3 to 0.7 by 0.58 to 0.63 of 540x960 is about x 162 to 378 and y
    // 557 to 605.
    EXPECT_GT(ShareOf(shot, 0.2, 0.05, 0.8, 0.15, Light), 0.05) << "the title";
    EXPECT_GT(ShareOf(shot, 0.4, 0.3, 0.6, 0.45, Ivory), 0.3) << "the showcase tiles";
    EXPECT_GT(ShareOf(shot, 0.3, 0.58, 0.7, 0.63, Orange), 0.5) << "the Play button";
    EXPECT_GT(ShareOf(shot, 0.0, 0.935, 1.0, 1.0, PureWhite), 0.7) << "the banner band under the buttons";
}

TEST_F(WindowScreensTest, AMatchInPlayShowsTilesOnTheBoardAndTheHandAtTheBottom) {
    // The seed and the fixed step make the match repeatable, so frame 180 falls at the same point
    // of play in every run.
    const Engine::PixelBuffer shot =
        Shoot("board", "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4 --frames 180");
    // Tiles cover little of the board and pips little of a tile, hence the low limits here.
    EXPECT_GT(ShareOf(shot, 0.1, 0.2, 0.9, 0.75, Ivory), 0.02) << "tile faces on the board";
    EXPECT_GT(ShareOf(shot, 0.1, 0.2, 0.9, 0.75, DarkPip), 0.002) << "pips on the board";
    EXPECT_GT(ShareOf(shot, 0.05, 0.85, 0.95, 0.95, Ivory), 0.04) << "the hand at the bottom";
    EXPECT_GT(ShareOf(shot, 0.35, 0.0, 0.65, 0.13, Light), 0.01) << "the countdown";
}

TEST_F(WindowScreensTest, TheEndOfAMatchShowsItsWindowWithTheScoresAndTheCloseButton) {
    // No frame limit is given, unlike the board test, so the match can run to its end.
    const Engine::PixelBuffer shot = Shoot("end", "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4");
    EXPECT_GT(ShareOf(shot, 0.3, 0.2, 0.7, 0.27, Gold), 0.05) << "the title";
    EXPECT_GT(ShareOf(shot, 0.2, 0.31, 0.8, 0.41, Light), 0.03) << "the scores";
    EXPECT_GT(ShareOf(shot, 0.3, 0.55, 0.7, 0.6, Orange), 0.5) << "the close button";
}

TEST(AutoplayCommandTest, SeededMatchesPrintOneLineEachAndTotalsThatAddUp) {
    const DominoRun run = RunDomino("--headless --autoplay 3 --seed 11 --fixed-dt 0.05");
    ASSERT_EQ(run.status, 0) << run.output;
    int matches = 0;
    int p1 = 0;
    int p2 = 0;
    int timeouts = 0;
    int games = 0;
    int moves = 0;
    std::size_t at = 0;
    // The leading newline ties the search to the start of a line, so "3 matches" in the totals is
    // not taken for a match. Stepping past it puts the parser on the word itself and lets the next
    // search move on.
    while ((at = run.output.find("\nmatch ", at)) != std::string::npos) {
        ++at;
        int index = 0;
        char winner[16] = {};
        int s1 = 0;
        int s2 = 0;
        int g = 0;
        int m = 0;
        char end[16] = {};
        // The width of 15 leaves room for the terminator in the 16-byte buffers. Fewer than seven
        // values means that the line has changed its form.
        ASSERT_EQ(std::sscanf(run.output.c_str() + at,
                              "match %d: winner=%15s score=%d-%d games=%d moves=%d end=%15s", &index, winner,
                              &s1, &s2, &g, &m, end),
                  7);
        // Match numbers must run 1, 2, 3 without a gap or a repeat.
        EXPECT_EQ(index, ++matches);
        const std::string who = winner;
        p1 += who == "Player1" ? 1 : 0;
        p2 += who == "Player2" ? 1 : 0;
        timeouts += std::string(end) == "timeout" ? 1 : 0;
        games += g;
        moves += m;
    }
    EXPECT_EQ(matches, 3);
    // Holds only if a timed-out match names neither player as winner; otherwise it would be
    // counted twice.
    EXPECT_EQ(p1 + p2 + timeouts, 3);
    char expected[160];
    // The expected totals line is built from the sums above, so the program's own totals must
    // agree with its match lines.
    std::snprintf(expected, sizeof expected,
                  "autoplay: 3 matches, Player1 %d, Player2 %d, timeouts %d, games %d, moves %d", p1, p2,
                  timeouts, games, moves);
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
}

TEST(AutoplayCommandTest, AnUnknownFlagPrintsTheUsageAndExitsWithTwo) {
    const DominoRun run = RunDomino("--bogus");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: domino"), std::string::npos);
}

}  // namespace
