#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"

namespace {

// A frame length the game would cut short must be refused, not run as something else.
TEST(CommandLineTest, FixedFrameLengthIsAcceptedUpToTheLongestStepAndRefusedAbove) {
    struct Case {
        const char* value;
        bool accepted;
    };
    const Case cases[] = {{"0.05", true}, {"0.1", true},    {"0.11", false}, {"1", false},
                          {"0", false},   {"-0.05", false}, {"fast", false}};
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse({"--headless", "--fixed-dt", c.value}, error);
        EXPECT_EQ(line.has_value(), c.accepted) << c.value;
        if (c.accepted) {
            ASSERT_TRUE(line.has_value());
            EXPECT_FLOAT_EQ(*line->fixedDt, std::stof(c.value));
        } else {
            EXPECT_EQ(error, "--fixed-dt takes seconds per frame, above 0 and at most 0.1") << c.value;
        }
    }
}

// Every duration on the command line has its bound, and the message says it: past these a number stops
// fitting what shows it (the time played, an ad's countdown) or a bot's run never ends.
TEST(CommandLineTest, EveryDurationIsRefusedOutsideItsBoundWithTheBoundInTheMessage) {
    struct Case {
        const char* flag;
        const char* value;
        bool accepted;
        const char* message;
    };
    const char* scale = "--time-scale takes a number above 0 and at most 100";
    const char* latency =
        "--ad-latency takes the seconds an ad request takes to answer, from 0 to 60, or never";
    const char* countdown = "--ad-countdown takes the seconds a full-screen ad counts down, from 0 to 3600";
    const Case cases[] = {
        {"--time-scale", "100", true, ""},
        {"--time-scale", "0.5", true, ""},
        {"--time-scale", "100.5", false, scale},
        {"--time-scale", "3e38", false, scale},
        {"--time-scale", "inf", false, scale},
        {"--time-scale", "nan", false, scale},
        {"--time-scale", "0", false, scale},
        {"--ad-latency", "60", true, ""},
        {"--ad-latency", "never", true, ""},
        {"--ad-latency", "61", false, latency},
        {"--ad-latency", "inf", false, latency},
        {"--ad-latency", "-1", false, latency},
        {"--ad-countdown", "0", true, ""},
        {"--ad-countdown", "3600", true, ""},
        {"--ad-countdown", "3e9", false, countdown},
        {"--ad-countdown", "nan", false, countdown},
        {"--ad-countdown", "-0.5", false, countdown},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse({"--headless", c.flag, c.value}, error);
        EXPECT_EQ(line.has_value(), c.accepted) << c.flag << " " << c.value;
        if (!c.accepted) {
            EXPECT_EQ(error, c.message) << c.flag << " " << c.value;
        }
    }
}

// The developers' panel is never in a game nobody asked it for.
TEST(CommandLineTest, TheCheatsPanelIsOffUnlessAskedFor) {
    struct Case {
        std::vector<std::string> arguments;
        bool cheats;
    };
    const Case cases[] = {{{}, false}, {{"--seed", "3"}, false}, {{"--cheats"}, true}};
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse(c.arguments, error);
        ASSERT_TRUE(line.has_value()) << error;
        EXPECT_EQ(line->cheats, c.cheats);
    }
}

}  // namespace
