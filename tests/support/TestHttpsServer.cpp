/*
 * Runs an httplib server on a background thread and answers GET and POST on any path with one
 * configurable reply. The test sets that reply and reads the recorded requests while handlers run
 * on the server's threads, so a mutex guards the state they share. A request is recorded before
 * its reply is chosen, so silenced and refused ones count too.
 */
#include "support/TestHttpsServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

TestHttpsServer::TestHttpsServer(Transport transport) : _transport(transport) {
    Start(transport);
}

TestHttpsServer::~TestHttpsServer() {
    {
        // Silenced handlers wait for this flag. They must be released before the join below,
        // because a handler still waiting would keep the listening thread from finishing.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _released.notify_all();
    if (_server) {
        _server->stop();
    }
    if (_thread.joinable()) {
        _thread.join();
    }
}

void TestHttpsServer::Start(Transport transport) {
    const TestCertificates& pki = TestCertificates::Shared();
    switch (transport) {
        case Transport::Https:
            _server =
                std::make_unique<httplib::SSLServer>(pki.serverCertFile.c_str(), pki.serverKeyFile.c_str());
            break;
        case Transport::HttpsUntrusted:
            _server =
                std::make_unique<httplib::SSLServer>(pki.otherCertFile.c_str(), pki.otherKeyFile.c_str());
            break;
        case Transport::PlainHttp:
            _server = std::make_unique<httplib::Server>();
            break;
    }
    if (!_server->is_valid()) {
        throw std::runtime_error("test server: the certificate could not be loaded");
    }
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Received received;
        received.method = request.method;
        received.path = request.path;
        received.body = request.body;
        received.hasAuthorization = request.has_header("Authorization");
        received.authorization = request.get_header_value("Authorization");
        // Decrypting reads a key file and does RSA work, so it happens before the lock is taken
        // and does not hold up other requests.
        received.decryptedAuthorization =
            TestCertificates::Shared().DecryptWithPartnerKey(received.authorization);

        std::unique_lock lock(_mutex);
        _received.push_back(received);
        if (_silent) {
            // The wait gives up the mutex, so other requests and the test's own calls go on. Only
            // destruction ends it: a later Answer applies to new requests, not to this one.
            _released.wait(lock, [this] { return _stopping; });
            return;
        }
        // An empty expected id switches the check off.
        if (!_expectedAdvertisingId.empty() && received.decryptedAuthorization != _expectedAdvertisingId) {
            response.status = 403;
            response.set_content(R"({"error":"unknown device"})", "application/json");
            return;
        }
        response.status = _status;
        if (!_location.empty()) {
            response.set_header("Location", _location);
        }
        response.set_content(_body, _contentType.c_str());
    };
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    // Binding before the thread starts makes the port known, so Url works as soon as the
    // constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) {
        throw std::runtime_error("test server: no port on 127.0.0.1");
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Allows the listening loop about one second to start: 500 waits of 2 ms.
    for (int i = 0; i < 500 && !_server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string TestHttpsServer::Url(const std::string& path) const {
    const char* scheme = _transport == Transport::PlainHttp ? "http" : "https";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(_port) + path;
}

void TestHttpsServer::Answer(int status, std::string body, std::string contentType) {
    std::lock_guard lock(_mutex);
    _silent = false;
    _status = status;
    _body = std::move(body);
    _contentType = std::move(contentType);
    // Keeps a reply set after a redirect from still carrying its Location header.
    _location.clear();
}

void TestHttpsServer::AnswerJsonId(const std::string& id) {
    // The id goes in unescaped, so it must not contain quotes or backslashes.
    Answer(200, R"({"id":")" + id + R"(","balance":5})");
}

void TestHttpsServer::AnswerNumberId(long id) {
    Answer(200, R"({"id":)" + std::to_string(id) + "}");
}

void TestHttpsServer::AnswerServerError() {
    Answer(500, R"({"error":"internal"})");
}

void TestHttpsServer::AnswerRedirect(const std::string& location) {
    // Answer comes first because it clears the location, and before the lock because it takes the
    // same non-recursive mutex.
    Answer(302, "", "text/plain");
    std::lock_guard lock(_mutex);
    _location = location;
}

void TestHttpsServer::AnswerHtmlPage() {
    Answer(200, "<html><head><title>Welcome</title></head><body>id: none</body></html>", "text/html");
}

void TestHttpsServer::AnswerBodyOfBytes(std::size_t bytes) {
    Answer(200, std::string(bytes, 'x'), "application/octet-stream");
}

void TestHttpsServer::Silence() {
    std::lock_guard lock(_mutex);
    _silent = true;
}

void TestHttpsServer::ExpectAdvertisingId(std::string advertisingId) {
    std::lock_guard lock(_mutex);
    _expectedAdvertisingId = std::move(advertisingId);
}

std::vector<TestHttpsServer::Received> TestHttpsServer::Requests() const {
    std::lock_guard lock(_mutex);
    // Returns a copy made under the lock, so the caller can walk it while handlers add more.
    return _received;
}

std::size_t TestHttpsServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return _received.size();
}
