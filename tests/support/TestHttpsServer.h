#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TestCertificates.h"

namespace httplib {
class Server;
}

// A real server on 127.0.0.1 for the tests of everything that goes over the network, on a port of its
// own choosing, answering every path the way it was told to. It speaks TLS with a certificate made
// at run time (trusted by the client only through the CA file), or with a certificate from an
// authority nobody trusts, or plain http.
//
// When the reward partner's key is expected, it decrypts the Authorization header with the partner's
// private key and refuses (403) a request whose header is not the advertising id it was told to expect.
class TestHttpsServer {
public:
    enum class Transport { Https, HttpsUntrusted, PlainHttp };

    struct Received {
        std::string method;
        std::string path;
        std::string body;
        bool hasAuthorization = false;
        std::string authorization;
        // The header decrypted with the partner's private key; empty when it is not such a block.
        std::string decryptedAuthorization;
    };

    explicit TestHttpsServer(Transport transport = Transport::Https);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    int Port() const { return _port; }
    // https://127.0.0.1:<port><path> (http:// for the plain transport).
    std::string Url(const std::string& path) const;
    const TestCertificates& Certificates() const { return TestCertificates::Shared(); }

    // What every request is answered with from now on.
    void Answer(int status, std::string body, std::string contentType = "application/json");
    void AnswerJsonId(const std::string& id);
    void AnswerNumberId(long id);
    void AnswerServerError();
    void AnswerRedirect(const std::string& location);
    void AnswerHtmlPage();
    void AnswerBodyOfBytes(std::size_t bytes);
    // Takes the request and never answers (until the server is destroyed).
    void Silence();

    void ExpectAdvertisingId(std::string advertisingId);

    std::vector<Received> Requests() const;
    std::size_t RequestCount() const;

private:
    void Start(Transport transport);

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    bool _silent = false;
    int _status = 200;
    std::string _body = "{}";
    std::string _contentType = "application/json";
    std::string _location;
    std::string _expectedAdvertisingId;
    std::vector<Received> _received;

    Transport _transport;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};
