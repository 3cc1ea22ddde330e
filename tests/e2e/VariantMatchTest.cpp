// A whole match of each variant in a real window, the bot playing the human's side through pointer
// events as a person would.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/DominoProcess.h"

namespace {

std::size_t Count(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(VariantMatchTest, EachVariantPlaysAWholeMatchToItsTarget) {
    struct Case {
        const char* variant;
        const char* target;  // empty: the variant's own
        int passes;          // the score a winner must pass
        bool passing;        // a stuck player passes instead of ending the game
    };
    const Case cases[] = {
        {"all-fives", "", 100, false},
        {"draw", "50", 50, true},
        {"block", "", 100, true},
        {"fives-and-threes", "", 61, true},
    };
    const std::regex summary(
        "match 1: winner=Player([12]) score=([0-9]+)-([0-9]+) games=([0-9]+) "
        "moves=[0-9]+ end=target\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        std::string arguments =
            std::string("--autoplay 1 --seed 5 --fixed-dt 0.05 --time-scale 4 --variant ") + c.variant;
        if (*c.target != '\0') {
            arguments += std::string(" --target ") + c.target;
        }
        const DominoRun run = RunDomino(arguments);
        ASSERT_EQ(run.status, 0) << run.output;
        std::smatch found;
        ASSERT_TRUE(std::regex_search(run.output, found, summary)) << run.output;
        const int winner = std::stoi(found[1]);
        const int scores[2] = {std::stoi(found[2]), std::stoi(found[3])};
        EXPECT_GT(scores[winner - 1], c.passes);
        EXPECT_LE(scores[2 - winner], scores[winner - 1]);
        EXPECT_EQ(Count(run.output, "The match refused"), 0u) << "every move the screen made was legal";
        if (!c.passing) {
            EXPECT_EQ(Count(run.output, " passes\n"), 0u);
        }
    }
}

// In Block nobody draws: a stuck player passes, on both sides.
TEST(VariantMatchTest, InBlockTheStuckPlayerPasses) {
    const DominoRun run = RunDomino("--autoplay 1 --seed 5 --fixed-dt 0.05 --time-scale 4 --variant block");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GT(Count(run.output, "Player1 passes\n"), 0u) << run.output;
    EXPECT_GT(Count(run.output, "Player2 passes\n"), 0u);
}

}  // namespace
