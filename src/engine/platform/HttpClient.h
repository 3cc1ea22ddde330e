#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace Engine {

class IHttpTransport;
struct HttpTransportEnd;

// HTTPS requests that never block the frame. Send() only queues the transfer; Poll(), called once a
// frame on the main thread, moves every transfer along without waiting and runs the callbacks of those
// that ended, on that same thread. No thread of the client's own touches the caller's state.
//
// What is refused, whatever the request asks: any address that is not https, a server whose
// certificate does not verify (the host name included), following a redirect (a 3xx answer is an
// error, so a header never travels to a second host), an answer larger than its limit.
// The transfers themselves go through the secure network module, loaded with the first request that
// is not refused (so curl and OpenSSL stay out of a game that sends nothing).
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Cancels whatever is still in flight; its callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. The callback runs exactly once from a later Poll(), unless the request is
    // cancelled first. A request refused before it starts also answers from the next Poll().
    RequestId Send(HttpRequest request, Callback onDone);
    // Moves the transfers along and delivers the ones that ended. Never waits.
    void Poll();
    // Drops a request without running its callback; false when it had already ended.
    bool Cancel(RequestId id);
    void CancelAll();
    // Requests sent whose callback has not run yet.
    std::size_t InFlight() const { return _transfers.size(); }

private:
    struct Transfer;

    // The module's transport, made on first need; null with the reason in `error` when it cannot be.
    IHttpTransport* Transport(std::string& error);
    static void Finish(Transfer& transfer, HttpTransportEnd& end);
    void Deliver(const std::vector<RequestId>& ended);

    std::unique_ptr<IHttpTransport> _transport;
    RequestId _nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Engine
