/*
 * Runs the game as a separate process against a local HTTPS server and judges it by its exit
 * status, its output, the requests received and the files it leaves. Each test works on its own
 * copy of the assets and its own data folder, so settings can be edited freely. Launches within a
 * test share that folder, which is how consent and the saved id pass from one run to the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/DominoProcess.h"
#include "support/TestHttpsServer.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which the JSON parsing below then rejects
// with an exception.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real game, started with a window as a player starts it, with its data folder in a temporary place.
class PartnerLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep runs side by side from sharing a folder.
        root = fs::temp_directory_path() /
               ("domino-partner-e2e-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::copy(DOMINO_TEST_ASSET_DIR, root / "assets", fs::copy_options::recursive);
        const char* previous = std::getenv("XDG_DATA_HOME");
        previousDataHome = previous != nullptr ? previous : "";
        // An unset variable and an empty one both leave previousDataHome empty, so this flag tells
        // TearDown whether to restore or unset it.
        hadDataHome = previous != nullptr;
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    void TearDown() override {
        if (hadDataHome) {
            setenv("XDG_DATA_HOME", previousDataHome.c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        fs::remove_all(root);
    }
    // The extra text is joined on as it is, so it must begin with a space. The quotes keep a path
    // with spaces in one piece.
    DominoRun Run(const std::string& extra = "") {
        return RunDomino("--frames 240 --assets '" + (root / "assets").string() + "'" + extra);
    }

    fs::path root;
    std::string previousDataHome;
    bool hadDataHome = false;
};

TEST_F(PartnerLaunchTest, AConfiguredPartnerGivesTheGameItsIdAtLaunch) {
    TestHttpsServer server;
    server.AnswerJsonId("E2E-7");
    const TestCertificates& pki = server.Certificates();
    const fs::path settingsFile = root / "assets" / "app_settings.json";
    nlohmann::json settings = nlohmann::json::parse(ReadAll(settingsFile));
    settings["gameName"] = "domino";
    settings["partnerHost"] = "127.0.0.1:" + std::to_string(server.Port());
    settings["partnerKeyFile"] = pki.partnerPublicKeyFile.string();
    settings["partnerCaFile"] = pki.caFile.string();
    // The unnamed stream closes at the end of this statement, so the settings are on disk before
    // the game starts.
    std::ofstream(settingsFile) << settings.dump(2);

    // A first launch left on the consent dialog sends nothing and makes no id.
    const fs::path data = root / "data" / "domino";
    // This run also has to write preferences.json, which is read and extended below.
    const DominoRun unanswered = Run();
    ASSERT_EQ(unanswered.status, 0) << unanswered.output;
    EXPECT_EQ(server.RequestCount(), 0u) << unanswered.output;
    EXPECT_FALSE(fs::exists(data / "advertising_id"));

    // After an Accept (the record the consent dialog keeps) the launch pings the partner.
    nlohmann::json preferences = nlohmann::json::parse(ReadAll(data / "preferences.json"));
    // The value is itself JSON kept as a string, hence the raw literal inside the typed entry.
    preferences["ConsentChoice"] = {{"type", "string"},
                                    {"value", R"({"version":1,"ads":true,"time":1767225600})"}};
    std::ofstream(data / "preferences.json") << preferences.dump(2);
    const DominoRun run = Run();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("NEW ID SAVED"), std::string::npos) << run.output;

    std::string advertisingId = ReadAll(data / "advertising_id");
    // Drops trailing newlines. If nothing else is in the file, npos + 1 wraps to 0 and the whole
    // string is erased.
    advertisingId.erase(advertisingId.find_last_not_of('\n') + 1);
    // One request in total shows that the unanswered launch added none, and it must hold before
    // the first element is read.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].decryptedAuthorization, advertisingId);
    // The id file must be readable and writable by its owner and closed to everyone else.
    EXPECT_EQ(fs::status(data / "advertising_id").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(ReadAll(data / "preferences.json").find("RaveloTimeID::E2E-7"), std::string::npos);

    // The next launch starts with the id it saved.
    const DominoRun again = Run();
    EXPECT_NE(again.output.find("EXISTING ID: kept from an earlier answer"), std::string::npos)
        << again.output;
    // Both logs are joined so that one search covers the launch that received the id and the one
    // that reused it.
    EXPECT_EQ((run.output + again.output).find("E2E-7"), std::string::npos)
        << "the log never names the player";
}

// The copied settings stay unedited here, so this covers the configuration that comes with the
// assets.
TEST_F(PartnerLaunchTest, TheShippedSettingsKeepThePartnerOff) {
    const DominoRun run = Run();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Reward partner off: no partner host is configured"), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(root / "data" / "domino" / "advertising_id")) << "no id is made for nobody";
}

}  // namespace
