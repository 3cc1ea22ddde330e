// Two games started by the same player on the same data folder, and the leftovers of games that were
// killed, as the player's own start meets them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/DominoProcess.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether some open file holds the lock on `path`, asked without taking it.
bool LockIsHeld(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Every file of a folder with its contents, to find any change a game made.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = Read(entry.path());
    }
    return files;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("domino-data-folder-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        folder = home / "domino";
        fs::create_directories(folder);
    }
    void TearDown() override {
        StopFirstGame();
        fs::remove_all(home);
    }

    // The player's game in its window, on the player's own folder, left running. Everything the
    // child needs is made before the fork: between fork and exec a child of a threaded test may only
    // make system calls (an allocation there can wait forever on a lock another thread held).
    void StartFirstGame() {
        const std::string binary = std::string(DOMINO_BINARY_DIR) + "/app/domino";
        const std::string log = (home / "first.log").string();
        std::vector<std::string> environment{"XDG_DATA_HOME=" + home.string()};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            if (std::string_view(*entry).rfind("XDG_DATA_HOME=", 0) != 0) {
                environment.emplace_back(*entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::string frames = "--frames";
        std::string count = "1000000";
        std::string program = binary;
        char* argv[] = {program.data(), frames.data(), count.data(), nullptr};
        firstGame = ::fork();
        if (firstGame == 0) {
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execve(binary.c_str(), argv, envp.data());
            ::_exit(127);
        }
    }
    void StopFirstGame() {
        if (firstGame > 0) {
            ::kill(firstGame, SIGKILL);
            ::waitpid(firstGame, nullptr, 0);
            firstGame = -1;
        }
    }
    // Waits until the first game holds the folder and has written its first launch.
    bool FirstGameIsUp() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            if (LockIsHeld(folder / "domino.lock") &&
                Read(folder / "preferences.json").find("cookie::t") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    DominoRun SecondGame() const {
        return RunDomino("--headless --autoplay 1 --seed 3 --fixed-dt 0.05 --data-dir " + folder.string());
    }

    fs::path home;
    fs::path folder;
    pid_t firstGame = -1;
};

TEST_F(DataFolderTest, ASecondGameOnTheSameFolderSaysSoInOneLineAndChangesNothing) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
    StartFirstGame();
    ASSERT_TRUE(FirstGameIsUp()) << Read(home / "first.log");
    std::this_thread::sleep_for(std::chrono::seconds(1));  // its first writes are all out
    const std::string firstGamesFile = Read(folder / "preferences.json");
    const auto firstGamesFolder = Contents(folder);

    // The second game plays a match and answers the consent dialog, which the first has not.
    const DominoRun second = SecondGame();
    EXPECT_EQ(second.status, 0) << second.output;
    const std::string line = "domino: another game is running with the data folder " + folder.string() +
                             "; this one saves nothing\n";
    EXPECT_NE(second.output.find(line), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("autoplay: 1 matches"), std::string::npos) << "it still plays";
    EXPECT_EQ(Read(folder / "preferences.json"), firstGamesFile) << "the first game's file is its own";
    EXPECT_EQ(Contents(folder), firstGamesFolder) << "and so is every other file of the folder";

    // The lock ends with the first game, however it ends: a game started after a kill saves again.
    StopFirstGame();
    const DominoRun after = SecondGame();
    EXPECT_EQ(after.status, 0) << after.output;
    EXPECT_EQ(after.output.find("another game is running"), std::string::npos) << after.output;
    const std::string saved = Read(folder / "preferences.json");
    EXPECT_NE(saved, firstGamesFile) << "this game's consent answer is kept";
    EXPECT_NE(saved.find("cookie::t"), std::string::npos) << "and the first game's first launch with it";
}

// The names of the display's windows, as a window manager or a task bar would list them.
std::string WindowNames() {
    std::string names;
    // Without the sanitizer build's preloaded runtime, which a program built without it cannot carry.
    FILE* pipe = ::popen("env -u LD_PRELOAD xwininfo -root -tree 2>/dev/null", "r");
    if (pipe == nullptr) {
        return names;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        names += buffer;
    }
    ::pclose(pipe);
    return names;
}

// Whether a window titled `title` shows on the display while a windowed game runs with `environment`
// and `arguments`; the run's result in `run`.
bool TitleShowsDuring(const std::string& title, const std::string& arguments, const std::string& environment,
                      DominoRun& run) {
    std::thread game([&] { run = RunDomino(arguments, environment); });
    bool seen = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!seen && std::chrono::steady_clock::now() < until) {
        seen = WindowNames().find("\"" + title + "\"") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    game.join();
    return seen;
}

// A player who starts the game from the desktop never sees stderr: when nothing of a run can be kept,
// its window's title says so and why.
TEST_F(DataFolderTest, AGameThatCannotSaveSaysSoInItsWindowsTitle) {
    if (std::getenv("DISPLAY") == nullptr || WindowNames().empty()) {
        GTEST_SKIP() << "needs a display and xwininfo (x11-utils)";
    }
    const std::string xdg = "XDG_DATA_HOME=" + home.string();
    StartFirstGame();
    ASSERT_TRUE(FirstGameIsUp()) << Read(home / "first.log");
    EXPECT_NE(WindowNames().find("\"Domino\""), std::string::npos) << "the first game's title is plain";

    DominoRun run;
    EXPECT_TRUE(TitleShowsDuring("Domino (not saving: another game is running with the same data folder)",
                                 "--frames 240", xdg, run))
        << WindowNames();
    EXPECT_EQ(run.status, 0) << run.output;
    StopFirstGame();

    // A folder in place of the preferences file: it can be neither read nor moved aside.
    fs::remove(folder / "preferences.json");
    fs::create_directories(folder / "preferences.json");
    EXPECT_TRUE(TitleShowsDuring("Domino (not saving: the preferences file can be neither read nor replaced)",
                                 "--frames 240", xdg, run))
        << WindowNames();
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(DataFolderTest, TemporariesLeftByKilledSavesAreRemovedAtTheStart) {
    for (const char* name : {"preferences.json.tmp-Ab12Cd", "preferences.json.tmp-000000"}) {
        std::ofstream(folder / name) << "{ cut short";
    }
    std::ofstream(folder / "notes.tmp-Ab12Cd") << "the player's own";
    const DominoRun run = RunDomino("--headless --data-dir " + folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(folder / "preferences.json.tmp-000000"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp-Ab12Cd")) << "only the game's own pattern";
}

}  // namespace
