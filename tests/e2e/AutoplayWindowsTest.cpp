/*
 * Prepares a private data folder and a copy of the assets, runs the game over them from a command
 * line, then judges the run by its exit status, its output and the files it left. The settings and
 * preferences must be written before the run starts, and the event log and saved preferences are
 * read only once it has ended with status 0.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/DominoProcess.h"
#include "support/TestTempPath.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Stored(const std::string& text) {
    return {{"type", "string"}, {"value", text}};
}

// The bot on a data folder that a player first used on an earlier day, as a partner player one minute
// short of the 20-minute invitation, with a review page configured: both windows come during the run.
TEST(AutoplayWindowsTest, TheBotAnswersEveryWindowAndTheRunEnds) {
    const fs::path root = TestTempPath("data-folder");
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::copy(DOMINO_TEST_ASSET_DIR, root / "assets", fs::copy_options::recursive);
    const fs::path settingsFile = root / "assets" / "app_settings.json";
    nlohmann::json settings = nlohmann::json::parse(ReadAll(settingsFile));
    settings["urlReview"] = "https://example.org/rate-domino";
    std::ofstream(settingsFile) << settings.dump(2);

    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    const int today = utc.tm_yday + 1;
    // Needs a day number other than today's: on 1 January today is 1, so 2 is taken, and on every
    // other date 1.
    const int firstDay = today == 1 ? 2 : 1;
    nlohmann::json preferences;
    preferences["MavoSav"] =
        Stored("cookie::t||reviewDate::" + std::to_string(firstDay) +
               "||RaveloTimeID::P1||RaveloReset::" + std::to_string(now) + "||RaveloTimer::19");
    preferences["ConsentChoice"] = Stored(R"({"version":1,"ads":true,"time":1767225600})");
    std::ofstream(root / "data" / "preferences.json") << preferences.dump(2);

    const DominoRun run =
        RunDomino("--headless --autoplay 3 --seed 2 --fixed-dt 0.05 --data-dir '" + (root / "data").string() +
                  "' --assets '" + (root / "assets").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The leading newline ties the match to the start of an output line.
    EXPECT_NE(run.output.find("\nautoplay: 3 matches"), std::string::npos) << run.output;

    const std::string events = ReadAll(root / "data" / "analytics_events.jsonl");
    EXPECT_NE(events.find("popup_20_show"), std::string::npos) << "the invitation came";
    // A missing log reads as empty text and would pass this check, so the one before it, which
    // needs an event to be present, gives it meaning.
    EXPECT_EQ(events.find("popup_20_clicked"), std::string::npos)
        << "and was answered Later, never tapped through";
    const std::string saved = ReadAll(root / "data" / "preferences.json");
    EXPECT_NE(saved.find("review::t"), std::string::npos) << "the review question came after a won match";
    fs::remove_all(root);
}

}  // namespace
