#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "integration/ManagerSave.h"

namespace {

namespace fs = std::filesystem;

// The child: saves the counter again and again, each save a new whole file, until it is killed.
// After its first save it says so on `ready`, so that every kill lands among saves however busy
// the machine is.
[[noreturn]] void SaveForever(const fs::path& file, int ready) {
    // Should the test die first, the child must not outlive it for long.
    ::alarm(20);
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Engine::Preferences::Install(std::make_unique<Engine::FilePreferenceStore>(file));
    for (int i = ManagerSave::GetInt("counter", 0) + 1;; ++i) {
        ManagerSave::SetInt("counter", i, true);
        if (ready >= 0) {
            const char saved = 1;
            (void)!::write(ready, &saved, 1);
            ::close(ready);
            ready = -1;
        }
    }
}

// The "MavoSav" text in the file as it is on disk, or why it cannot be read.
std::string SavedText(const fs::path& file, std::string& problem) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "the file does not parse: " + text.str().substr(0, 200);
        return {};
    }
    const auto entry = parsed.find(ManagerSave::kSaveKey);
    if (entry == parsed.end() || !entry->is_object() || !entry->contains("value") ||
        !(*entry)["value"].is_string()) {
        problem = "no saved text in " + text.str().substr(0, 200);
        return {};
    }
    return (*entry)["value"].get<std::string>();
}

TEST(SaveCrashTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewTextNeverATornOne) {
    const fs::path dir = fs::temp_directory_path() / ("domino-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "preferences.json";

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMs(0, 10);
    int last = 0;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(file, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char saved = 0;
        ASSERT_EQ(::read(pipeEnds[0], &saved, 1), 1) << "the child saved once, round " << round;
        ::close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child was killed, round " << round;

        ASSERT_TRUE(fs::exists(file)) << "once written the file never disappears";
        std::string problem;
        const std::string text = SavedText(file, problem);
        ASSERT_TRUE(problem.empty()) << "round " << round << ": " << problem;
        ASSERT_EQ(text.rfind("counter::", 0), 0u) << text;
        const int counter = std::stoi(text.substr(9));
        EXPECT_GT(counter, last) << "each child's saves come after the last one's, never older";
        last = counter;
    }
    fs::remove_all(dir);
}

}  // namespace
