#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/WallClock.h"
#include "integration/ManagerAnalytics.h"
#include "integration/ManagerRaveloTime.h"
#include "integration/ManagerSave.h"
#include "integration/UIElement_PopUpBalance.h"
#include "support/PartnerFixture.h"

namespace {

namespace fs = std::filesystem;

class ManagerRaveloTimeTest : public PartnerFixture {
protected:
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        std::ifstream in(dataDir / "analytics_events.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Cuts the line before its time member and closes the object again, so
            // {"event":"popup_20_show","time":5} becomes {"event":"popup_20_show"}. A missing file
            // simply gives an empty list.
            events.push_back(line.substr(0, line.find(",\"time\"")) + "}");
        }
        return events;
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(),
                           [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }
    // Minutes of play, in frames as long as the engine lets one frame be.
    void PlayMinutes(int minutes) {
        // The frame cap is raised first, so that steps of 0.5 s count in full. One minute is then
        // 120 frames.
        Engine::Time::MaximumDeltaTime(0.5f);
        StepSeconds(60.0 * minutes, 0.5);
    }
    // Read through the current instance on each call, because starting the services again can put
    // another manager in its place.
    Engine::Node* Popup20() const { return ManagerRaveloTime::Instance()->popUp20Minutes; }
    Engine::Node* PopupBalance() const { return ManagerRaveloTime::Instance()->popUpBalance; }

    std::vector<std::string> waterfall;
    void RecordWaterfall() {
        // Replaces the calls into the ads manager with entries in a list, so the order of the
        // switches can be compared. The functions capture the fixture and may not be called after
        // it is gone.
        ManagerRaveloTime::State().adsWaterfall.SetRestrictedWaterfall = [this] {
            waterfall.emplace_back("restricted");
        };
        ManagerRaveloTime::State().adsWaterfall.UnRestrictWaterFall = [this] {
            waterfall.emplace_back("unrestricted");
        };
    }
};

struct AnswerCase {
    const char* name;
    std::function<void(TestHttpsServer&)> answer;
    const char* savedId;  // what "RaveloTimeID" holds afterwards ("OLD": unchanged)
    const char* status;
};

TEST_F(ManagerRaveloTimeTest, OnlyAJsonAnswerWithAShortPlainIdIsSaved) {
    // Accepted ids are short and made of letters, digits, hyphens and underscores, or are whole
    // numbers that are not negative. "-1" would fit that pattern but means no id. Text such as
    // "A1||cookie::f" is refused because the save string uses such separators itself, so it could
    // be read back as another entry.
    const AnswerCase cases[] = {
        {"json id", [](TestHttpsServer& s) { s.AnswerJsonId("A1"); }, "A1", "Request Ok"},
        {"number id", [](TestHttpsServer& s) { s.AnswerNumberId(42); }, "42", "Request Ok"},
        {"id after other members", [](TestHttpsServer& s) { s.Answer(200, R"({"balance":5,"id":"z-9_Q"})"); },
         "z-9_Q", "Request Ok"},
        {"html page", [](TestHttpsServer& s) { s.AnswerHtmlPage(); }, "OLD", "Request Error"},
        {"server error", [](TestHttpsServer& s) { s.AnswerServerError(); }, "OLD", "Request Error"},
        {"redirect", [](TestHttpsServer& s) { s.AnswerRedirect("/other"); }, "OLD", "Request Error"},
        {"1 MiB body", [](TestHttpsServer& s) { s.AnswerBodyOfBytes(std::size_t{1024} * 1024); }, "OLD",
         "Request Error"},
        {"no id", [](TestHttpsServer& s) { s.Answer(200, R"({"balance":5})"); }, "OLD", "Request Error"},
        {"colon text", [](TestHttpsServer& s) { s.Answer(200, R"(id:"A1")", "text/plain"); }, "OLD",
         "Request Error"},
        {"path in id", [](TestHttpsServer& s) { s.AnswerJsonId("../../x"); }, "OLD", "Request Error"},
        {"separators in id", [](TestHttpsServer& s) { s.AnswerJsonId("A1||cookie::f"); }, "OLD",
         "Request Error"},
        {"empty id", [](TestHttpsServer& s) { s.AnswerJsonId(""); }, "OLD", "Request Error"},
        {"no-id marker", [](TestHttpsServer& s) { s.AnswerJsonId("-1"); }, "OLD", "Request Error"},
        {"long id", [](TestHttpsServer& s) { s.AnswerJsonId(std::string(65, 'a')); }, "OLD", "Request Error"},
        {"negative number", [](TestHttpsServer& s) { s.Answer(200, R"({"id":-3})"); }, "OLD",
         "Request Error"},
        {"fraction", [](TestHttpsServer& s) { s.Answer(200, R"({"id":1.5})"); }, "OLD", "Request Error"},
        {"object id", [](TestHttpsServer& s) { s.Answer(200, R"({"id":{"a":1}})"); }, "OLD", "Request Error"},
    };
    StartServices(PartnerSettings());
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back before each case, so a refused answer can be told from one that cleared or
        // replaced the id.
        ManagerSave::RaveloTimeID("OLD");
        c.answer(*server);
        PingAndWait();
        EXPECT_EQ(ManagerSave::RaveloTimeID(), c.savedId);
        EXPECT_EQ(ManagerRaveloTime::GetRequestStatus(), c.status);
        // The flag follows the latest ping: a failure after an earlier success must turn it off
        // again.
        EXPECT_EQ(ManagerRaveloTime::HasRecievedID(), std::string(c.savedId) != "OLD");
    }
    // One request per case shows that the redirect was not followed and that failures were not
    // sent again.
    EXPECT_EQ(server->RequestCount(), std::size(cases));
}

TEST_F(ManagerRaveloTimeTest, ThePingCarriesTheEncryptedIdAndTheAnswerIsLoggedAndSaved) {
    StartServices(PartnerSettings());
    server->AnswerJsonId("A1");
    PingAndWait();
    const auto received = server->Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/games_api/domino/ping");
    EXPECT_TRUE(received[0].body.empty());
    EXPECT_EQ(received[0].authorization.size(), 344u);
    EXPECT_EQ(received[0].decryptedAuthorization, advertisingId) << "the server read our advertising id";
    EXPECT_EQ(ManagerRaveloTime::GetAdID(), advertisingId);

    EXPECT_TRUE(LogContains("Response: 23 bytes"));
    EXPECT_TRUE(LogContains("Result: Success"));
    EXPECT_TRUE(LogContains("NEW ID SAVED"));
    EXPECT_NE(StoredSaveString().find("RaveloTimeID::A1"), std::string::npos) << "saved to disk at once";

    // The next launch mentions the id it already has.
    Engine::Log::ClearCaptured();
    PingAndWait();
    EXPECT_TRUE(LogContains("EXISTING ID: kept from an earlier answer"));
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("A1"), std::string::npos) << "the log never names the player: " << line;
    }
    EXPECT_EQ(server->Requests()[1].authorization.size(), 344u);
    EXPECT_NE(server->Requests()[1].authorization, received[0].authorization) << "fresh padding each launch";
}

TEST_F(ManagerRaveloTimeTest, TheLoggedAnswerIsAShortEscapedExcerpt) {
    StartServices(PartnerSettings());
    server->Answer(200, "<html>\r\n" + std::string(5000, 'x') + "</html>", "text/html");
    PingAndWait();
    const auto lines = LogLines();
    const auto response = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.rfind("Response: ", 0) == 0; });
    ASSERT_NE(response, lines.end());
    // Control characters are written as hex escapes, so an answer with line breaks cannot start a
    // log line of its own.
    EXPECT_EQ(response->rfind("Response: <html>\\x0d\\x0axxx", 0), 0u) << *response;
    EXPECT_LT(response->size(), 300u);
    // The full length is reported although the text is cut: 8 bytes of opening, 5000 of filler and
    // 7 of closing make 5015.
    EXPECT_NE(response->find("(5015 bytes)"), std::string::npos) << *response;
}

TEST_F(ManagerRaveloTimeTest, WithoutACompleteConfigurationNothingLeavesTheMachine) {
    // Each case spoils one setting of an otherwise complete set, so every one of them is shown to
    // be required. The last names a file that exists but holds no usable key.
    const struct {
        const char* name;
        std::function<void(AppSettings&)> change;
    } cases[] = {
        {"no host", [](AppSettings& s) { s.partnerHost.clear(); }},
        {"no slug", [](AppSettings& s) { s.gameName.clear(); }},
        {"slug with a slash", [](AppSettings& s) { s.gameName = "a/b"; }},
        {"no key", [](AppSettings& s) { s.partnerKeyFile.clear(); }},
        {"key that is not one", [](AppSettings& s) { s.partnerKeyFile = s.partnerCaFile; }},
    };
    // Removed up front so that the final check can tell whether the manager created an id by
    // itself.
    fs::remove(dataDir / "advertising_id");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppSettings settings = PartnerSettings();
        c.change(settings);
        StartServices(settings);
        ManagerRaveloTime::SetupAdvId();
        EXPECT_FALSE(ManagerRaveloTime::IsPartnerOn());
        EXPECT_FALSE(ManagerRaveloTime::IsPingInFlight());
        // A direct call has to be held back as well, not just the ping made at the start.
        ManagerRaveloTime::CallApi();
        StepFrames(3);
        EXPECT_EQ(ManagerRaveloTime::GetAdID(), "");
    }
    EXPECT_EQ(server->RequestCount(), 0u);
    EXPECT_FALSE(fs::exists(dataDir / "advertising_id")) << "no id is even made";
}

TEST_F(ManagerRaveloTimeTest, AServerThatCannotBeTrustedOrNeverAnswersChangesNothing) {
    // Three ways to fail: a certificate that is not accepted, a server without TLS, and one that
    // takes the request but stays silent.
    TestHttpsServer untrusted(TestHttpsServer::Transport::HttpsUntrusted);
    TestHttpsServer plain(TestHttpsServer::Transport::PlainHttp);
    TestHttpsServer silent;
    silent.Silence();
    ManagerSave::RaveloTimeID("OLD");
    for (const TestHttpsServer* target : {&untrusted, &plain, &silent}) {
        StartServices(PartnerSettings(target));
        // The whole save string is compared later, which also catches a change to some entry other
        // than the id.
        const std::string before = StoredSaveString();
        ManagerRaveloTime::SetupAdvId();
        // The boot's wait: five half seconds of game time, and it goes on without an id.
        StepSeconds(2.5, 0.5);
        EXPECT_FALSE(ManagerRaveloTime::HasRecievedID());
        // The ping may last longer than the boot's wait, so its end is awaited before the status
        // is read.
        RunUntil([] { return !ManagerRaveloTime::IsPingInFlight(); });
        EXPECT_EQ(ManagerRaveloTime::GetRequestStatus(), "Request Error");
        EXPECT_EQ(StoredSaveString(), before);
    }
    // The first two fail while the connection is being set up, before the request carrying the id
    // is sent. The silent server passes that stage and therefore counts one.
    EXPECT_EQ(untrusted.RequestCount(), 0u);
    EXPECT_EQ(plain.RequestCount(), 0u);
    EXPECT_EQ(silent.RequestCount(), 1u);
}

TEST_F(ManagerRaveloTimeTest, AFastAnswerIsNotWipedByTheBootsNextStep) {
    StartServices(PartnerSettings());
    server->AnswerJsonId("A1");
    PingAndWait();
    // Init runs after the answer has been handled and must leave the received flag as it is.
    ManagerRaveloTime::Init();
    EXPECT_TRUE(ManagerRaveloTime::HasRecievedID());
}

TEST_F(ManagerRaveloTimeTest, APingAskedForWhileOneRunsJoinsItAndKeepsItsPopup) {
    StartServices(PartnerSettings());
    server->AnswerJsonId("A1");
    // Three requests in a row, none of them waited for, must reach the server as one.
    ManagerRaveloTime::SetupAdvId();
    ManagerRaveloTime::CallApi();
    ManagerRaveloTime::CallApi();
    RunUntil([] { return ManagerRaveloTime::HasRecievedID(); });
    StepFrames(2);
    EXPECT_EQ(server->RequestCount(), 1u);
    EXPECT_TRUE(PopupBalance()->ActiveSelf()) << "the joined request's balance popup is shown";

    // After it, an ad's ping is a ping of its own.
    ManagerRaveloTime::CallApi();
    // Both conditions are needed: the server counts a request before the game has dealt with its
    // answer.
    RunUntil([this] { return server->RequestCount() == 2 && !ManagerRaveloTime::IsPingInFlight(); });
    EXPECT_EQ(server->RequestCount(), 2u);
}

TEST_F(ManagerRaveloTimeTest, TheBalancePopupHidesItselfAndComesBackWhole) {
    StartServices(PartnerSettings());
    Engine::Node* popup = PopupBalance();
    const std::size_t children = popup->ChildCount();
    // The second round would fail if hiding the popup had destroyed it or left its timer used up.
    for (int round = 0; round < 2; ++round) {
        ManagerRaveloTime::CallBalancePopUp();
        StepFrame();
        EXPECT_TRUE(popup->ActiveSelf());
        StepSeconds(2.0);
        EXPECT_TRUE(popup->ActiveSelf());
        // The waits now add up to about 3.1 s, just past the 3 s the popup stays up.
        StepSeconds(1.1);
        EXPECT_FALSE(popup->ActiveSelf());
        EXPECT_EQ(popup->ChildCount(), children) << "nothing of the popup was destroyed";
    }
    // A second balance while it is up keeps it up for 3 seconds from then.
    ManagerRaveloTime::CallBalancePopUp();
    StepSeconds(2.0);
    ManagerRaveloTime::CallBalancePopUp();
    // Four seconds after the first call but two after the second, so the popup is still up only if
    // the second call restarted the time.
    StepSeconds(2.0);
    EXPECT_TRUE(popup->ActiveSelf());
}

TEST_F(ManagerRaveloTimeTest, TwentyMinutesRestrictTheAdsAndOfferThePartnerAppOnce) {
    RecordWaterfall();
    StartServices(PartnerSettings());
    ManagerSave::RaveloTimeID("A1");
    ManagerRaveloTime::Init();
    EXPECT_EQ(ManagerSave::RaveloTime20Reset(), kNow) << "a first launch resets";
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 0);
    EXPECT_EQ(waterfall, std::vector<std::string>{"unrestricted"});

    PlayMinutes(19);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 19);
    EXPECT_FALSE(Popup20()->ActiveSelf());
    PlayMinutes(1);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 20);
    EXPECT_EQ(waterfall, (std::vector<std::string>{"unrestricted", "restricted"}));
    EXPECT_TRUE(Popup20()->ActiveSelf());
    EXPECT_EQ(Events(), std::vector<std::string>{R"({"event":"popup_20_show"})"});
    PlayMinutes(1);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 20) << "no play passes while the invitation covers the game";
    Popup20()->SetActive(false);

    PlayMinutes(1);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 21);
    PlayMinutes(5);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 21);
    EXPECT_EQ(waterfall.size(), 2u);
    EXPECT_EQ(Events().size(), 1u);

    // The next launch, still inside the window, starts with the restricted units.
    ManagerRaveloTime::Init();
    EXPECT_EQ(waterfall.back(), "restricted");
}

TEST_F(ManagerRaveloTimeTest, APlayerWithoutAnIdIsNotOfferedTheAppButTheAdsAreStillRestricted) {
    RecordWaterfall();
    StartServices(PartnerSettings());
    ManagerRaveloTime::Init();
    PlayMinutes(20);
    EXPECT_EQ(waterfall.back(), "restricted");
    EXPECT_FALSE(Popup20()->ActiveSelf());
    // The event is tied to the popup, so a player who is not offered the app leaves no entry
    // either.
    EXPECT_TRUE(Events().empty());
}

TEST_F(ManagerRaveloTimeTest, OnlyMinutesWithTheGameInFrontCount) {
    StartServices(PartnerSettings());
    ManagerRaveloTime::Init();
    PlayMinutes(2);
    runtime->SetApplicationFocus(false);
    // Frames go on without focus, but these three minutes must not be added: the count goes 2, 2,
    // 3.
    PlayMinutes(3);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 2);
    runtime->SetApplicationFocus(true);
    PlayMinutes(1);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 3);
}

TEST_F(ManagerRaveloTimeTest, TheWindowResetsAfterTwelveHoursOrWhenTheClockWentBack) {
    const struct {
        const char* name;
        std::int64_t lastReset;
        bool resets;
    } cases[] = {
        {"12 hours and 1 second", kNow - 43201, true},
        {"exactly 12 hours", kNow - 43200, false},
        {"an hour ago", kNow - 3600, false},
        {"a reset in the future: the clock was set back", kNow + 3600, true},
        {"the smallest value the file can hold", std::numeric_limits<std::int64_t>::min(), true},
        {"a time before 1970", -1, true},
        {"the largest value the file can hold", std::numeric_limits<std::int64_t>::max(), true},
    };
    StartServices(PartnerSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerSave::RaveloTime20Reset(c.lastReset);
        ManagerSave::RaveloTime20Timer(21);
        ManagerRaveloTime::Init();
        EXPECT_EQ(ManagerSave::RaveloTime20Timer(), c.resets ? 0 : 21);
        EXPECT_EQ(ManagerSave::RaveloTime20Reset(), c.resets ? kNow : c.lastReset);
    }
    // Held at 21, the count checks the window every minute during play.
    ManagerSave::RaveloTime20Reset(kNow - 43000);
    ManagerSave::RaveloTime20Timer(21);
    Engine::WallClock::Advance(300);
    PlayMinutes(1);
    EXPECT_EQ(ManagerSave::RaveloTime20Timer(), 0);
}

TEST_F(ManagerRaveloTimeTest, AStoredMinuteCountOutsideZeroToTwentyOneIsBroughtBackIntoRange) {
    const struct {
        std::int32_t stored;
        std::int32_t loaded;
    } cases[] = {{-5, 0}, {0, 0}, {7, 7}, {21, 21}, {22, 21}, {std::numeric_limits<std::int32_t>::max(), 21}};
    StartServices(PartnerSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ManagerSave::RaveloTime20Reset(kNow - 60);
        ManagerSave::RaveloTime20Timer(c.stored);
        ManagerRaveloTime::Init();
        EXPECT_EQ(ManagerSave::RaveloTime20Timer(), c.loaded);
    }
}

TEST_F(ManagerRaveloTimeTest, TheDownloadButtonOpensTheStorePageAndCountsTheClick) {
    StartServices(PartnerSettings());
    ManagerSave::RaveloTimeID("A1");
    ManagerRaveloTime::Call20MinutesPopUp();
    ASSERT_TRUE(Popup20()->ActiveSelf());
    ManagerRaveloTime::Instance()->ClickDownload();
    EXPECT_EQ(opened, std::vector<std::string>{
                          "https://store.example/store/apps/details?id=com.ravelo.time&hl=en_US"});
    EXPECT_FALSE(Popup20()->ActiveSelf()) << "the invitation closes once the page is open";
    EXPECT_EQ(Events(),
              (std::vector<std::string>{R"({"event":"popup_20_show"})", R"({"event":"popup_20_clicked"})"}));

    AppSettings noStore = PartnerSettings();
    noStore.partnerStoreHost.clear();
    StartServices(noStore);
    ManagerRaveloTime::Instance()->ClickDownload();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ManagerRaveloTimeTest, AManagerDestroyedDuringAPingIsNeverCalledBack) {
    StartServices(PartnerSettings());
    server->AnswerJsonId("A1");
    ManagerSave::RaveloTimeID("OLD");
    ManagerRaveloTime::SetupAdvId();
    // The test would prove nothing if the ping had already finished, so it stops here in that
    // case.
    ASSERT_TRUE(ManagerRaveloTime::IsPingInFlight());
    Engine::Node::Destroy(ManagerRaveloTime::Instance()->GetNode());
    StepFrame();
    EXPECT_FALSE(ManagerRaveloTime::IsPingInFlight());
    // The request may still reach the server after its manager is gone. The frames that follow
    // give the answer time to arrive, and it must not change the saved id.
    RunUntil([this] { return server->RequestCount() == 1; });
    StepFrames(30);
    EXPECT_EQ(ManagerSave::RaveloTimeID(), "OLD");
    EXPECT_EQ(ManagerRaveloTime::Instance(), nullptr);
}

TEST(ManagerRaveloTimeEncoders, HexToBase64ReadsPairsAndTheKeyIsChecked) {
    EXPECT_EQ(ManagerRaveloTime::HexToBase64("66:6f:6f"), "Zm9v");
    // The unpaired last digit is dropped: 66 and 6f remain, and those two bytes encode to Zm8=
    // with one padding sign. Text that is not hex gives an empty result.
    EXPECT_EQ(ManagerRaveloTime::HexToBase64("666f6"), "Zm8=");
    EXPECT_EQ(ManagerRaveloTime::HexToBase64("zz"), "");
}

}  // namespace
