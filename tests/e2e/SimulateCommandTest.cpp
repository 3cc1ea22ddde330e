// domino --simulate: computer against computer on the rules alone, summed up in one line.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/DominoProcess.h"

namespace {

// The line up to the speed, which is the one figure that depends on the machine.
std::string WithoutSpeed(const std::string& output) {
    const std::size_t speed = output.rfind(", ");
    return speed == std::string::npos ? output : output.substr(0, speed);
}

TEST(SimulateCommandTest, TheSameSeedPrintsTheSameLine) {
    const DominoRun first = RunDomino("--simulate 200 --seed 7 --p1 hard --p2 easy");
    const DominoRun again = RunDomino("--simulate 200 --seed 7 --p1 hard --p2 easy");
    const DominoRun other = RunDomino("--simulate 200 --seed 8 --p1 hard --p2 easy");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::regex line(
        "simulate: 200 matches, seed 7, all-fives to 100, Player1 Hard ([0-9]+), Player2 Easy ([0-9]+), "
        "average score "
        "[0-9]+\\.[0-9]-[0-9]+\\.[0-9], games [0-9]+, moves [0-9]+, [0-9]+ matches/s\n");
    std::smatch found;
    ASSERT_TRUE(std::regex_match(first.output, found, line)) << first.output;
    EXPECT_EQ(std::stoi(found[1]) + std::stoi(found[2]), 200) << "every match has a winner";
    EXPECT_EQ(WithoutSpeed(first.output), WithoutSpeed(again.output));
    // Past the seed itself, another seed plays other matches.
    const std::string played = WithoutSpeed(first.output);
    const std::string otherPlayed = WithoutSpeed(other.output);
    EXPECT_NE(played.substr(played.find("Player1")), otherPlayed.substr(otherPlayed.find("Player1")));
}

TEST(SimulateCommandTest, AnUnknownLevelIsRefused) {
    const DominoRun run = RunDomino("--simulate 10 --p2 master");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--p2 takes a level: easy, normal, hard or expert"), std::string::npos)
        << run.output;
}

// Each variant plays its own matches to its own target unless told another; a name or a target the
// game does not offer stops with the usage line and exit code 2.
TEST(SimulateCommandTest, EachVariantPlaysToItsTargetAndAnUnknownOneIsRefused) {
    struct Case {
        const char* arguments;
        const char* playedAs;
    };
    const Case cases[] = {
        {"--simulate 20 --seed 2 --variant draw", "seed 2, draw to 100, "},
        {"--simulate 20 --seed 2 --variant block --target 50", "seed 2, block to 50, "},
        {"--simulate 20 --seed 2 --variant fives-and-threes", "seed 2, fives-and-threes to 61, "},
        {"--simulate 20 --seed 2 --variant all-fives --target 250", "seed 2, all-fives to 250, "},
    };
    for (const Case& c : cases) {
        const DominoRun run = RunDomino(c.arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.playedAs), std::string::npos) << run.output;
    }
    for (const char* refused :
         {"--simulate 20 --variant chess", "--simulate 20 --target 5",
          "--autoplay 1 --headless --target 1001", "--autoplay 1 --headless --variant"}) {
        const DominoRun run = RunDomino(refused);
        EXPECT_EQ(run.status, 2) << refused;
        EXPECT_NE(run.output.find("usage: domino"), std::string::npos) << refused << "\n" << run.output;
    }
}

}  // namespace
