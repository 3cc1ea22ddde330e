// Starts the game the way a careless script or a hostile user would: data files that are not what
// they should be and command lines that could never finish. Each must end at once with one message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "support/DominoProcess.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data files in a scratch folder, one of them spoiled.
class HostileStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("domino_hostile_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (const char* name : {"tiles.json", "match_settings.json"}) {
            fs::copy_file(fs::path(DOMINO_TEST_ASSET_DIR) / name, dir / name);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(HostileStartTest, ANumberTooLargeForADoubleStopsWithOneMessage) {
    std::ofstream(dir / "match_settings.json", std::ios::trunc) << "{\"TimerSecsEndMatch\": 1e400}";
    const DominoRun run = RunDomino("--headless --assets " + dir.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, "domino: " + (dir / "match_settings.json").string() +
                              ": holds a number too large to use near line 1, column 27\n");
}

TEST_F(HostileStartTest, ANamedPipeInPlaceOfTheTilesIsNamedAndDoesNotHang) {
    fs::remove(dir / "tiles.json");
    ASSERT_EQ(::mkfifo((dir / "tiles.json").c_str(), 0600), 0);
    const DominoRun run = RunDomino("--headless --assets " + dir.string());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output,
              "domino: " + (dir / "tiles.json").string() + ": is a named pipe (FIFO), not a file\n");
}

// The double-nine set leaves 41 tiles in the boneyard, which the panel cannot show: such a set is refused
// before a match is dealt that could only end on time, in play and in self-play alike.
TEST_F(HostileStartTest, ASetLargerThanTheBoneyardPanelCanShowIsRefusedWithTheBound) {
    std::string tiles = "[";
    for (int up = 0, index = 0; up <= 9; ++up) {
        for (int down = up; down <= 9; ++down, ++index) {
            tiles += std::string(index == 0 ? "" : ",") + "{\"Index\": " + std::to_string(index) +
                     ", \"UpValue\": " + std::to_string(up) + ", \"DownValue\": " + std::to_string(down) +
                     ", \"Visual\": \"tile_" + std::to_string(up) + "_" + std::to_string(down) +
                     "\", \"VisualBack\": \"tile_back\", \"TimeMovement\": 0.2, \"EaseMovement\": 0, "
                     "\"TimeRotation\": 0.2, \"EaseRotation\": 0}";
        }
    }
    std::ofstream(dir / "tiles.json", std::ios::trunc) << tiles << "]";
    for (const std::string arguments : {"--headless --autoplay 1 --fixed-dt 0.05", "--simulate 3"}) {
        const DominoRun run = RunDomino(arguments + " --assets " + dir.string());
        EXPECT_EQ(run.status, 1) << arguments << ": " << run.output;
        EXPECT_EQ(run.output, "domino: " + (dir / "tiles.json").string() +
                                  ": holds 55 tiles; a set has at most 28 (double six: the boneyard panel "
                                  "shows 14 tiles)\n")
            << arguments;
    }
}

TEST(AutoplayCommandLineTest, FrameTimesThatCouldNeverFinishAMatchAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {{"--autoplay", "1", "--fixed-dt", "1e-45"}, false},
        {{"--autoplay", "1", "--time-scale", "1e-30"}, false},
        {{"--time-scale", "1e-30", "--autoplay", "1", "--fixed-dt", "0.05"}, false},
        {{"--autoplay", "1", "--fixed-dt", "0.0005"}, false},
        {{"--autoplay", "1", "--fixed-dt", "0.001"}, true},
        {{"--autoplay", "3", "--fixed-dt", "0.05"}, true},
        {{"--autoplay", "1", "--time-scale", "0.1"}, true},
        {{"--fixed-dt", "1e-30", "--frames", "10"}, true},  // no bot: the frame count ends the run
    };
    for (const Case& c : cases) {
        std::string error;
        const auto line = CommandLine::Parse(c.arguments, error);
        std::string joined;
        for (const std::string& argument : c.arguments) {
            joined += argument + " ";
        }
        EXPECT_EQ(line.has_value(), c.accepted) << joined << error;
        if (!c.accepted) {
            EXPECT_NE(error.find("--autoplay needs at least 0.001 s of game time a frame"), std::string::npos)
                << error;
        }
    }
    const DominoRun run = RunDomino("--headless --autoplay 1 --fixed-dt 1e-45");
    EXPECT_EQ(run.status, 2) << run.output;
}

}  // namespace
