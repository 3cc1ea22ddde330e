// A window whose font cannot draw would show blank buttons; the game stops before it shows anything.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Machine.h"
#include "support/DominoProcess.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own for the fonts it makes, the game's data and the
// screenshot, and removes it afterwards.
class FontStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        // The process id keeps test processes that run at the same time apart; a leftover
        // directory of an earlier process with the same id is cleared first.
        dir = fs::temp_directory_path() / ("domino-fonts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Also runs after a skipped SetUp, when dir is still the empty path and there is nothing to
    // remove.
    void TearDown() override { fs::remove_all(dir); }

    // The first `bytes` of the shipped regular font.
    fs::path Cut(const char* name, std::size_t bytes) const {
        std::ifstream in(Engine::Machine::kDefaultRegularFont, std::ios::binary);
        std::string text(bytes, '\0');
        in.read(text.data(), static_cast<std::streamsize>(bytes));
        // Only the bytes read are written, so a font shorter than asked gives a shorter file, not
        // one padded with zeros. The unnamed stream closes at the end of the statement, so the
        // file is complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << text.substr(0, static_cast<std::size_t>(in.gcount()));
        return dir / name;
    }
    fs::path Random(const char* name) const {
        // The fixed seed gives the same 50000 bytes in every run, so a failure can be repeated.
        std::mt19937 bytes(7);
        std::string text;
        for (int i = 0; i < 50000; ++i) {
            text.push_back(static_cast<char>(bytes() & 0xff));
        }
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    fs::path dir;
};

TEST_F(FontStartTest, AFontThatCannotDrawStopsTheGameWithOneMessageNamingTheFile) {
    fs::create_directories(dir / "folder.ttf");
    // Nothing writes to this pipe: a game that simply opened it for reading would wait for ever
    // instead of ending with a message.
    ASSERT_EQ(::mkfifo((dir / "pipe.ttf").c_str(), 0600), 0);
    struct Case {
        const char* variable;
        fs::path font;
        std::string reason;
    };
    const std::string cannotOpen = "is not a font the text library can open: ";
    const std::vector<Case> cases = {
        {"DOMINO_FONT", dir / "missing.ttf", "file not found"},
        {"DOMINO_FONT", Cut("empty.ttf", 0), "is empty"},
        {"DOMINO_FONT", Cut("cut.ttf", 200000), cannotOpen},
        {"DOMINO_FONT", Random("random.ttf"), cannotOpen},
        {"DOMINO_FONT", dir / "folder.ttf", "is a directory, not a file"},
        {"DOMINO_FONT", dir / "pipe.ttf", "is a named pipe (FIFO), not a file"},
        {"DOMINO_BOLD_FONT", dir / "missing-bold.ttf", "file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.string());
        // In a window, and in a headless run's screenshot, the only other place text is drawn.
        for (const std::string& arguments :
             {std::string("--frames 30"), "--headless --screenshot " + (dir / "shot.png").string()}) {
            SCOPED_TRACE(arguments);
            const DominoRun run = RunDomino(arguments, std::string(c.variable) + "=" + c.font.string() +
                                                           " XDG_DATA_HOME=" + (dir / "data").string());
            EXPECT_EQ(run.status, 1) << run.output;
            // Compared as a prefix, since for cannotOpen the text library's own words follow the
            // colon.
            const std::string line = "domino: cannot use the font " + c.font.string() + ": " + c.reason;
            EXPECT_EQ(run.output.substr(0, line.size()), line) << run.output;
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1)
                << "one message: " << run.output;
            EXPECT_FALSE(fs::exists(dir / "shot.png"));
        }
    }
}

// The counterpart of the test above, which would also pass if the game refused whatever font the
// variables name.
TEST_F(FontStartTest, AnotherUsableFontIsDrawnWith) {
    const DominoRun run =
        RunDomino("--frames 30", std::string("DOMINO_FONT=") + Engine::Machine::kDefaultBoldFont +
                                     " XDG_DATA_HOME=" + (dir / "data").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("cannot use the font"), std::string::npos) << run.output;
}

}  // namespace
