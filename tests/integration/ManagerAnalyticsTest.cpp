#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/sdk/AnalyticsLog.h"
#include "engine/sdk/RemoteConfig.h"
#include "integration/ManagerAnalytics.h"
#include "integration/ManagerSave.h"
#include "scenes/ServiceObjects.h"
#include "support/PartnerFixture.h"

namespace {

namespace fs = std::filesystem;

class ManagerAnalyticsTest : public PartnerFixture {
protected:
    // The settings object has to exist first, since Init reads the config source from it.
    void StartWith(const AppSettings& settings) {
        Scenes::ServiceObjects::CreateSettings(settings);
        ManagerAnalytics::Init();
    }
    AppSettings WithConfigFile(const std::string& contents) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anyone reads it.
        std::ofstream(dataDir / "remote.json") << contents;
        AppSettings settings;
        settings.remoteConfigFile = (dataDir / "remote.json").string();
        return settings;
    }
    long Count(const std::string& prefix) {
        const auto lines = LogLines();
        // Searching backwards from position 0 matches only at the start of a line, so text further
        // in is not counted.
        return std::count_if(lines.begin(), lines.end(),
                             [&prefix](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
};

TEST_F(ManagerAnalyticsTest, TheChainFetchesAndActivatesTheLocalRemoteConfig) {
    StartWith(WithConfigFile(R"({"displayPopup": true})"));
    StepFrames(3);
    ManagerAnalytics* manager = ManagerAnalytics::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->HasApp());
    EXPECT_TRUE(LogContains("Fetching data..."));
    EXPECT_TRUE(LogContains("Remote data loaded and ready (last fetch time " + std::to_string(kNow) + ")."));
    EXPECT_TRUE(LogContains("Remote config, fetch success"));
    EXPECT_TRUE(LogContains("PopUp value : False")) << "no partner id, whatever the remote value says";
    EXPECT_EQ(manager->RemoteConfig().GetValue("displayPopup"), true);

    // The popup value needs both a partner id and a true remote value. The remote value is already
    // true, so saving the id is what turns the next result to True.
    ManagerSave::RaveloTimeID("A1");
    ManagerAnalytics::CallFetchRemote();
    StepFrames(3);
    EXPECT_TRUE(LogContains("PopUp value : True"));
}

TEST_F(ManagerAnalyticsTest, WithoutASourceOrWithABadOneTheDefaultsHold) {
    for (const AppSettings& settings :
         {AppSettings{}, WithConfigFile("[1, 2]"), WithConfigFile("{ broken")}) {
        // The rounds share one capture, and without clearing it the exact counts below would add
        // up.
        Engine::Log::ClearCaptured();
        StartWith(settings);
        StepFrames(3);
        EXPECT_TRUE(LogContains("Fetching data..."));
        EXPECT_EQ(Count("Remote config, fetch success"), 0);
        EXPECT_EQ(Count("Remote config fetch failed: "), 1);
        // A failed fetch leaves the key unset, so reading it gives null instead of an error.
        EXPECT_TRUE(ManagerAnalytics::Instance()->RemoteConfig().GetValue("displayPopup").is_null());
    }
}

// The file named in the settings is read as the data files are: something that is not a file fails at
// once (a named pipe would otherwise hold the start for ever), and a value nested without end is refused
// before it can be copied out.
TEST_F(ManagerAnalyticsTest, ARemoteConfigFileThatIsNoFileOrNestsWithoutEndFailsAtOnce) {
    struct Case {
        const char* what;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a named pipe", "the remote config file is a named pipe (FIFO), not a file"},
        {"a directory", "the remote config file is a directory, not a file"},
        {"nested without end", "the remote config nests lists or objects deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dataDir / "remote.json";
        fs::remove_all(file);
        AppSettings settings;
        settings.remoteConfigFile = file.string();
        if (c.what == std::string("a named pipe")) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else if (c.what == std::string("a directory")) {
            fs::create_directories(file);
        } else {
            std::ofstream(file) << "{\"displayPopup\": " << std::string(20000, '[') << std::string(20000, ']')
                                << "}";
        }
        Engine::Log::ClearCaptured();
        StartWith(settings);
        StepFrames(3);
        EXPECT_EQ(Count("Remote config fetch failed: " + c.reason), 1);
        EXPECT_TRUE(ManagerAnalytics::Instance()->RemoteConfig().GetValue("displayPopup").is_null());
    }
}

TEST_F(ManagerAnalyticsTest, RemoteConfigComesOverHttpsFromTheConfiguredServer) {
    AppSettings settings = PartnerSettings();
    settings.remoteConfigUrl = server->Url("/remote.json");
    server->ExpectAdvertisingId("");
    server->Answer(200, R"({"displayPopup": false})");
    StartWith(settings);
    // The answer arrives over a real connection, so the test waits for the chain's closing log
    // line rather than for a fixed number of frames.
    RunUntil([this] { return Count("PopUp value : ") == 1; });
    EXPECT_EQ(ManagerAnalytics::Instance()->RemoteConfig().GetValue("displayPopup"), false);
    EXPECT_EQ(server->Requests().at(0).method, "GET");

    server->AnswerServerError();
    // Cleared so that the success line of the first fetch does not count towards the second.
    Engine::Log::ClearCaptured();
    ManagerAnalytics::CallFetchRemote();
    RunUntil([this] { return Count("Remote config fetch failed: ") == 1; });
    EXPECT_EQ(Count("Remote config, fetch success"), 0);
}

TEST_F(ManagerAnalyticsTest, DependenciesUnavailableStopTheChainWithOneError) {
    // Without a data directory the dependency check fails, which ends the chain before an app
    // exists.
    Engine::DataDirectory::Clear();
    StartWith(WithConfigFile(R"({"displayPopup": true})"));
    StepFrames(3);
    const auto& captured = Engine::Log::Captured();
    // Exactly one captured entry also rules out warnings or fetch messages after the error.
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(captured[0].text.rfind("Could not resolve all Firebase dependencies: UnavailableMissing\n", 0),
              0u);
    EXPECT_FALSE(LogContains("Fetching data..."));

    // With no app, a direct fetch is refused with a message and starts nothing.
    ManagerAnalytics::CallFetchRemote();
    EXPECT_TRUE(LogContains(
        "Do not use Firebase until it is properly initialized by calling InitializeGlobalFireBase."));
}

TEST_F(ManagerAnalyticsTest, ASecondInitReplacesTheManagerAndOnlyItsChainRuns) {
    AppSettings settings = PartnerSettings();
    settings.remoteConfigUrl = server->Url("/remote.json");
    server->ExpectAdvertisingId("");
    // The server takes the first request and leaves it unanswered, which holds the first chain in
    // the middle of its fetch.
    server->Silence();
    StartWith(settings);
    // Waiting for the request to arrive makes sure the second Init interrupts a running fetch and
    // not one still to come.
    RunUntil([this] { return server->RequestCount() == 1; });
    ManagerAnalytics* first = ManagerAnalytics::Instance();
    server->Answer(200, R"({"displayPopup": true})");
    ManagerAnalytics::Init();
    EXPECT_NE(ManagerAnalytics::Instance(), first);
    RunUntil([this] { return Count("PopUp value : ") >= 1; });
    // Extra frames give a leftover of the first chain time to log a second success before the
    // count is checked.
    StepFrames(10);
    EXPECT_EQ(Count("Remote config, fetch success"), 1);
    EXPECT_EQ(Count("Fetching data..."), 2) << "the first chain had started its fetch";
}

TEST_F(ManagerAnalyticsTest, EventsAreJsonLinesKeptUnderTheCap) {
    for (int i = 0; i < 3; ++i) {
        ManagerAnalytics::RegisterPopup20();
    }
    ManagerAnalytics::RegisterPopup20Clicked();
    std::ifstream in(dataDir / Engine::AnalyticsLog::kFileName);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        const auto event = nlohmann::json::parse(line);
        EXPECT_EQ(event["time"], kNow);
        // The counter goes up inside the comparison: lines one to three expect the show event and
        // the fourth the click.
        EXPECT_EQ(event["event"], ++lines == 4 ? "popup_20_clicked" : "popup_20_show");
    }
    EXPECT_EQ(lines, 4);

    constexpr std::size_t kCap = 200;
    // An event takes at least 25 bytes, so fifty make over 1250 and pass the 200 byte cap several
    // times. The size is checked after every write, as the limit must hold at all times and not
    // just at the end.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(Engine::AnalyticsLog::Record("popup_20_show", kCap));
        EXPECT_LE(fs::file_size(dataDir / Engine::AnalyticsLog::kFileName), kCap);
    }
    // Older events are moved to a second file, which is held to the same cap.
    EXPECT_LE(fs::file_size(dataDir / (std::string(Engine::AnalyticsLog::kFileName) + ".1")), kCap);
}

TEST_F(ManagerAnalyticsTest, TheEventsFileIsThePlayersAlone) {
    const fs::path file = dataDir / Engine::AnalyticsLog::kFileName;
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    ManagerAnalytics::RegisterPopup20();
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, ownerOnly) << "a new file";
    fs::permissions(file, fs::perms::all, fs::perm_options::replace);
    ManagerAnalytics::RegisterPopup20();
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, ownerOnly) << "a file someone widened";
}

}  // namespace
