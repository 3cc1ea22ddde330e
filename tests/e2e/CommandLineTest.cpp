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
