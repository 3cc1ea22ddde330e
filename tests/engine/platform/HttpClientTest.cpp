/*
 * Sends real requests from HttpClient to test servers in the same process and checks how each one
 * ends: result, status, error text and what the server received. Send only queues an answer for
 * later; callbacks run from Poll, so the tests drive the client through SendAndWait or PollUntil
 * as a frame loop would. PostTo builds a request that trusts the test server's authority, and a
 * test then changes the one property it is about. The last test leaves the polling to the engine's
 * frames through HttpService.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpService.h"
#include "engine/platform/SecureNetworkLibrary.h"
#include "support/EngineFixture.h"
#include "support/TestHttpsServer.h"

namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;

// The CA file is what lets the test certificate verify, so a test about certificates has to take
// it out again. The total timeout of 10 seconds is shorter than PollUntil's default bound of 20,
// so a request ends by its own limit before the wait gives up.
HttpRequest PostTo(const TestHttpsServer& server, const std::string& path = "/games_api/domino/ping") {
    HttpRequest request;
    request.method = "POST";
    request.url = server.Url(path);
    request.limits.caFile = server.Certificates().caFile.string();
    request.limits.connectTimeoutSeconds = 5.0;
    request.limits.totalTimeoutSeconds = 10.0;
    return request;
}

// Polls the way the frame loop does until `done` holds or the safety bound passes.
void PollUntil(HttpClient& client, const std::function<bool()>& done, double boundSeconds = 20.0) {
    // The steady clock does not jump when the system time is changed, so the bound holds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
    // The condition is tested before the first Poll, so a wait that is already over polls nothing.
    // Running out of time is not reported here; the caller has to check its own condition
    // afterwards.
    while (!done() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Returns empty when no callback came within the bound, which is why callers assert has_value()
// before reading the answer. The request is taken by value, so a test can change its own copy and
// send it again.
std::optional<HttpResponse> SendAndWait(HttpClient& client, HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    PollUntil(client, [&answer] { return answer.has_value(); });
    return answer;
}

// One row of the table: how to set up the server, and the result and status the client must then
// report.
struct AnswerCase {
    const char* name;
    std::function<void(TestHttpsServer&)> arrange;
    HttpResult result;
    long status;
};

TEST(HttpClientTest, EachKindOfAnswerEndsTheRightWay) {
    // A 200 is a success whatever the body holds, even an HTML page, so making sense of the body
    // is left to the caller. A status of 302, 404 or 500 is a ProtocolError, and the status is
    // still handed on.
    const AnswerCase cases[] = {
        {"json id", [](TestHttpsServer& s) { s.AnswerJsonId("A1"); }, HttpResult::Success, 200},
        {"number id", [](TestHttpsServer& s) { s.AnswerNumberId(42); }, HttpResult::Success, 200},
        {"html page", [](TestHttpsServer& s) { s.AnswerHtmlPage(); }, HttpResult::Success, 200},
        {"server error", [](TestHttpsServer& s) { s.AnswerServerError(); }, HttpResult::ProtocolError, 500},
        {"redirect", [](TestHttpsServer& s) { s.AnswerRedirect("/elsewhere"); }, HttpResult::ProtocolError,
         302},
        {"not found", [](TestHttpsServer& s) { s.Answer(404, "{}"); }, HttpResult::ProtocolError, 404},
    };
    // One server and one client serve the whole table, so the cases also show that a failed answer
    // does not spoil the next request on the same client.
    TestHttpsServer server;
    HttpClient client;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(server);
        const auto answer = SendAndWait(client, PostTo(server));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->result, c.result) << answer->error;
        EXPECT_EQ(answer->status, c.status);
        // The error text is filled exactly when the request failed; callers may rely on it in both
        // directions.
        EXPECT_EQ(answer->error.empty(), c.result == HttpResult::Success);
    }
    EXPECT_EQ(client.InFlight(), 0u);
}

// The value contains '+', '/' and '=', characters that an encoding step on the way would change,
// so comparing it at the server shows it went out untouched.
TEST(HttpClientTest, PostCarriesTheAuthorizationExactlyAndAnEmptyBody) {
    TestHttpsServer server;
    server.AnswerJsonId("A1");
    HttpClient client;
    HttpRequest request = PostTo(server, "/games_api/my-game/ping");
    request.headers.emplace_back("Authorization", "c2VjcmV0+/==");
    const auto answer = SendAndWait(client, request);
    ASSERT_TRUE(answer && answer->Succeeded()) << (answer ? answer->error : "no answer");
    EXPECT_EQ(answer->body, R"({"id":"A1","balance":5})");
    const auto received = server.Requests();
    // A fatal check, because received[0] below would be out of range if nothing had arrived.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/games_api/my-game/ping");
    EXPECT_EQ(received[0].authorization, "c2VjcmV0+/==") << "no scheme word is put before it";
    EXPECT_TRUE(received[0].body.empty());
}

// A second server is the redirect's target. Its request count of zero proves that the
// Authorization header did not travel there, which the client's own result could not show.
TEST(HttpClientTest, ARedirectIsNeverFollowedSoTheHeaderGoesNowhereElse) {
    TestHttpsServer server;
    TestHttpsServer elsewhere;
    server.AnswerRedirect(elsewhere.Url("/stolen"));
    HttpClient client;
    HttpRequest request = PostTo(server);
    request.headers.emplace_back("Authorization", "token");
    const auto answer = SendAndWait(client, request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResult::ProtocolError);
    EXPECT_NE(answer->error.find("redirect"), std::string::npos) << answer->error;
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(elsewhere.RequestCount(), 0u);
}

// The same body of 1,048,576 bytes is fetched twice: with a limit of 65,536 bytes it fails as a
// DataProcessingError, and with a limit of 2,097,152 it arrives whole. The second half shows that
// the limit caused the refusal, not the size as such.
TEST(HttpClientTest, AnAnswerLargerThanTheLimitIsRefused) {
    constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;
    TestHttpsServer server;
    server.AnswerBodyOfBytes(kMebibyte);
    HttpClient client;
    HttpRequest request = PostTo(server);
    request.limits.maxAnswerBytes = kMebibyte / 16;
    const auto answer = SendAndWait(client, request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResult::DataProcessingError);
    EXPECT_TRUE(answer->body.empty()) << "no part of an oversized answer is handed on";

    request.limits.maxAnswerBytes = 2 * kMebibyte;
    const auto allowed = SendAndWait(client, request);
    ASSERT_TRUE(allowed.has_value());
    EXPECT_EQ(allowed->result, HttpResult::Success);
    EXPECT_EQ(allowed->body.size(), kMebibyte);
}

TEST(HttpClientTest, ASilentServerEndsInATimeout) {
    TestHttpsServer server;
    server.Silence();
    HttpClient client;
    HttpRequest request = PostTo(server);
    // Half a second keeps the test short and lies far below the polling bound, so an answer can
    // only come from the request's own timeout.
    request.limits.totalTimeoutSeconds = 0.5;
    const auto answer = SendAndWait(client, request);
    ASSERT_TRUE(answer.has_value()) << "the request ends by itself";
    EXPECT_EQ(answer->result, HttpResult::ConnectionError);
    // Zero stands for no HTTP status at all, since the server never sent one.
    EXPECT_EQ(answer->status, 0);
}

// Three ways for verification to fail: a certificate from another authority, an authority that is
// not known, and a name that does not match. The servers' request counts stay at zero, so neither
// path nor headers were given away before the refusal.
TEST(HttpClientTest, CertificatesThatDoNotVerifyAreRefusedBeforeAnythingIsSent) {
    TestHttpsServer untrusted(TestHttpsServer::Transport::HttpsUntrusted);
    TestHttpsServer trusted;
    HttpClient client;

    const auto fromOtherAuthority = SendAndWait(client, PostTo(untrusted));
    ASSERT_TRUE(fromOtherAuthority.has_value());
    EXPECT_EQ(fromOtherAuthority->result, HttpResult::ConnectionError);
    EXPECT_NE(fromOtherAuthority->error.find("certificate"), std::string::npos) << fromOtherAuthority->error;
    EXPECT_EQ(untrusted.RequestCount(), 0u);

    // Without the test authority in the CA file the system's authorities are used, and they do not
    // know the test certificate either.
    HttpRequest systemAuthorities = PostTo(trusted);
    // PostTo has filled in the test authority, so it must be emptied to fall back on the system's.
    systemAuthorities.limits.caFile.clear();
    const auto unknown = SendAndWait(client, systemAuthorities);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->result, HttpResult::ConnectionError);
    EXPECT_NE(unknown->error.find("certificate"), std::string::npos) << unknown->error;

    // The certificate names 127.0.0.1 only: another name for the same machine does not match it.
    HttpRequest otherName = PostTo(trusted);
    // The CA file stays valid here, which leaves the host name as the one thing wrong.
    otherName.url = "https://localhost:" + std::to_string(trusted.Port()) + "/";
    const auto mismatch = SendAndWait(client, otherName);
    ASSERT_TRUE(mismatch.has_value());
    EXPECT_EQ(mismatch->result, HttpResult::ConnectionError);
    EXPECT_NE(mismatch->error.find("name"), std::string::npos) << mismatch->error;
    // Covers both requests to this server, the unknown authority and the wrong name.
    EXPECT_EQ(trusted.RequestCount(), 0u);
}

// Two different refusals: an http address is turned down for its scheme, with "https" in the error
// text, while an https address on a port that speaks plain HTTP fails in the TLS handshake.
TEST(HttpClientTest, OnlyHttpsIsSpoken) {
    TestHttpsServer plain(TestHttpsServer::Transport::PlainHttp);
    HttpClient client;

    const auto http = SendAndWait(client, PostTo(plain));
    ASSERT_TRUE(http.has_value());
    EXPECT_EQ(http->result, HttpResult::ConnectionError);
    EXPECT_NE(http->error.find("https"), std::string::npos) << http->error;

    HttpRequest tlsToPlain = PostTo(plain);
    tlsToPlain.url = "https://127.0.0.1:" + std::to_string(plain.Port()) + "/";
    const auto handshake = SendAndWait(client, tlsToPlain);
    ASSERT_TRUE(handshake.has_value());
    EXPECT_EQ(handshake->result, HttpResult::ConnectionError);
    EXPECT_EQ(plain.RequestCount(), 0u);
}

TEST(HttpClientTest, MalformedRequestsAreRefusedAndStillAnswerOnlyFromAPoll) {
    TestHttpsServer server;
    HttpClient client;
    HttpRequest injected = PostTo(server);
    // CR LF ends a header line, so this value would smuggle a second header into the request if it
    // were sent as it stands.
    injected.headers.emplace_back("Authorization", "a\r\nX-Evil: 1");
    HttpRequest noTimeout = PostTo(server);
    noTimeout.limits.totalTimeoutSeconds = 0.0;
    HttpRequest put = PostTo(server);
    put.method = "PUT";
    int answered = 0;
    for (const HttpRequest& request : {injected, noTimeout, put}) {
        client.Send(request, [&answered](const HttpResponse& response) {
            EXPECT_EQ(response.result, HttpResult::ConnectionError);
            ++answered;
        });
    }
    // Even a request refused at once must wait for Poll. Callers can therefore finish their own
    // bookkeeping after Send without a callback running in the middle of it.
    EXPECT_EQ(answered, 0) << "no callback runs inside Send";
    // A single Poll delivers the three refusals, and none of them reached the server.
    client.Poll();
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(HttpClientTest, CallbacksRunOnThePollingThreadAndMaySendAgain) {
    TestHttpsServer server;
    server.AnswerJsonId("A1");
    HttpClient client;
    const auto pollingThread = std::this_thread::get_id();
    int answers = 0;
    // A named std::function, because the callback hands itself to the second Send. It captures by
    // reference and has to outlive both requests.
    std::function<void(const HttpResponse&)> onAnswer = [&](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), pollingThread);
        EXPECT_TRUE(response.Succeeded()) << response.error;
        // Only the first answer sends again, from inside Poll, so the count must stop at exactly
        // two.
        if (++answers == 1) {
            client.Send(PostTo(server), onAnswer);
        }
    };
    client.Send(PostTo(server), onAnswer);
    PollUntil(client, [&answers] { return answers == 2; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST(HttpClientTest, ACancelledRequestNeverAnswers) {
    TestHttpsServer server;
    server.Silence();
    // Declared outside the block so that it can still be checked after the client's destructor has
    // run.
    int answered = 0;
    {
        HttpClient client;
        const auto id = client.Send(PostTo(server), [&answered](const HttpResponse&) { ++answered; });
        client.Send(PostTo(server), [&answered](const HttpResponse&) { ++answered; });
        // Waits until the server holds both requests, so that Cancel acts on requests that are
        // really under way.
        PollUntil(client, [&server] { return server.RequestCount() == 2; });
        EXPECT_TRUE(client.Cancel(id));
        // An id that was cancelled already is no longer known, and a second Cancel says so by
        // returning false.
        EXPECT_FALSE(client.Cancel(id));
        EXPECT_EQ(client.InFlight(), 1u);
        client.Poll();
        // The second one is cancelled by the client going away.
    }
    EXPECT_EQ(answered, 0);
}

// Curl and OpenSSL come with the secure network module: a client that sends nothing, or only requests
// it refuses, must not load it (the game without a partner never does).
TEST(HttpClientTest, OnlyARequestThatGoesOutLoadsTheSecureNetworkModule) {
    // A module loaded by an earlier test stays loaded for the process, so the check only means
    // something when this test comes first or runs alone.
    if (Engine::SecureNetworkLibrary::Loaded()) {
        GTEST_SKIP() << "an earlier test in this process loaded the module";
    }
    HttpClient client;
    client.Poll();
    HttpRequest refused;
    // The http scheme is enough for a refusal, and the refusal must be decided without the module.
    refused.url = "http://127.0.0.1/";
    const auto answer = SendAndWait(client, refused);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result, HttpResult::ConnectionError);
    EXPECT_FALSE(Engine::SecureNetworkLibrary::Loaded());

    TestHttpsServer server;
    server.AnswerJsonId("A1");
    const auto sent = SendAndWait(client, PostTo(server));
    EXPECT_TRUE(Engine::SecureNetworkLibrary::Loaded());
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->Succeeded()) << sent->error;
}

// The engine fixture supplies the runtime whose frames poll the service.
class HttpServiceTest : public EngineFixture {};

TEST_F(HttpServiceTest, AnswersArriveDuringFramesAndShutdownDropsTheRest) {
    TestHttpsServer server;
    server.AnswerJsonId("A1");
    std::optional<HttpResponse> answer;
    Engine::HttpService::Current().Send(PostTo(server), [&answer](const HttpResponse& r) { answer = r; });
    // No Poll is called here: StepFrame has to do it. With a sleep of 1 ms a turn the loop waits
    // at least five seconds before it gives up.
    for (int i = 0; i < 5000 && !answer; ++i) {
        StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->Succeeded()) << answer->error;

    TestHttpsServer silent;
    silent.Silence();
    bool lateAnswer = false;
    Engine::HttpService::Current().Send(PostTo(silent),
                                        [&lateAnswer](const HttpResponse&) { lateAnswer = true; });
    // The request must have reached the server before the shutdown, or the test would not cover
    // one that is still open.
    for (int i = 0; i < 5000 && silent.RequestCount() == 0; ++i) {
        StepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Ends the runtime with the request unanswered; its callback must be dropped, not called with
    // an error.
    runtime.reset();
    EXPECT_FALSE(lateAnswer);
}

}  // namespace
