/*
 * Tracks each request from Send to its callback, in a map keyed by id. Send checks the request and
 * starts it on the transport; Poll lets the transport work, has Finish turn each end it reports
 * into a response, then has Deliver take the ended transfers out of the map and run their
 * callbacks. A request that could not start enters the same map already ended, so both kinds are
 * answered by the same path. Cancelling erases the entry, and with it the callback.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/SecureNetwork.h"
#include "engine/platform/SecureNetworkLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace Engine {

namespace {

bool IsHttpsAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The scheme alone, eight characters with no host after it, is refused too.
    if (url.size() <= kScheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) {
            return false;
        }
    }
    return true;
}

// A line break (or NUL) inside a header would start a header of its own.
bool IsSafeHeaderText(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

// The finite check turns away infinity and NaN.
bool IsPositiveSeconds(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0;
}

// Why a request cannot be sent at all, or empty when it can.
std::string Refusal(const HttpRequest& request) {
    if (!IsHttpsAddress(request.url)) {
        return "only https addresses are requested";
    }
    if (request.method != "GET" && request.method != "POST") {
        return "unsupported method " + request.method;
    }
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would end it early and push the rest into the value.
        if (name.empty() || name.find(':') != std::string::npos || !IsSafeHeaderText(name) ||
            !IsSafeHeaderText(value)) {
            return "malformed header";
        }
    }
    const HttpLimits& limits = request.limits;
    if (!IsPositiveSeconds(limits.connectTimeoutSeconds) || !IsPositiveSeconds(limits.totalTimeoutSeconds) ||
        limits.maxAnswerBytes == 0) {
        return "timeouts and the answer limit must be positive";
    }
    return {};
}

}  // namespace

// One request with its callback and the answer being built. Once ended is set, the transport is no
// longer asked to remove it.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Callback onDone;
    bool ended = false;
    HttpResponse response;

    void Fail(HttpResult result, std::string error) {
        response.result = result;
        response.error = std::move(error);
        ended = true;
    }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    CancelAll();
}

IHttpTransport* HttpClient::Transport(std::string& error) {
    if (_transport == nullptr) {
        // A failed load leaves _transport null and the reason in error, so the next request that
        // is not refused asks again.
        if (ISecureNetwork* network = SecureNetworkLibrary::Get(error)) {
            _transport = network->NewHttpTransport();
        }
    }
    return _transport.get();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = _nextId++;
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    const RequestId id = transfer->id;
    std::string refusal = Refusal(transfer->request);
    // The refusal string serves twice: empty after the checks, it then receives the reason if no
    // transport can be had.
    IHttpTransport* transport = refusal.empty() ? Transport(refusal) : nullptr;
    if (transport == nullptr) {
        transfer->Fail(HttpResult::ConnectionError, std::move(refusal));
    } else if (!transport->Start(id, transfer->request)) {
        transfer->Fail(HttpResult::ConnectionError, "the request could not be set up");
    }
    // Stored even when it has already failed, so Send never runs the callback itself and the
    // caller has the id first.
    _transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Poll() {
    if (_transfers.empty()) {
        return;
    }
    if (_transport != nullptr) {
        std::vector<HttpTransportEnd> done;
        _transport->Perform(done);
        for (HttpTransportEnd& end : done) {
            // An end whose id is no longer in the map is ignored.
            if (auto found = _transfers.find(end.id); found != _transfers.end()) {
                Finish(*found->second, end);
            }
        }
    }
    // Ids are collected first because callbacks may send or cancel, changing the map during the
    // walk. A request sent from a callback is not in this list and waits for a later Poll.
    std::vector<RequestId> ended;
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->ended) {
            ended.push_back(id);
        }
    }
    Deliver(ended);
}

// Sorts an end into one result: too large, failed, 2xx, or any other status. The first two leave
// the body empty.
void HttpClient::Finish(Transfer& transfer, HttpTransportEnd& end) {
    HttpResponse& response = transfer.response;
    response.status = end.status;
    transfer.ended = true;
    if (end.kind == HttpTransportEnd::Kind::TooLarge) {
        transfer.Fail(
            HttpResult::DataProcessingError,
            "answer larger than " + std::to_string(transfer.request.limits.maxAnswerBytes) + " bytes");
        return;
    }
    if (end.kind == HttpTransportEnd::Kind::Failed) {
        transfer.Fail(HttpResult::ConnectionError, std::move(end.error));
        return;
    }
    // The body is kept for error statuses as well, so a callback can read what the server said
    // with a 404.
    response.body = std::move(end.body);
    const long status = end.status;
    if (status >= 200 && status < 300) {
        response.result = HttpResult::Success;
        return;
    }
    std::string error = "HTTP " + std::to_string(status);
    if (status >= 300 && status < 400) {
        error += ": redirects are not followed";
    }
    transfer.Fail(HttpResult::ProtocolError, std::move(error));
}

void HttpClient::Deliver(const std::vector<RequestId>& ended) {
    for (const RequestId id : ended) {
        // An earlier callback may have cancelled this one.
        auto found = _transfers.find(id);
        if (found == _transfers.end()) {
            continue;
        }
        // Taken out of the map before the callback runs, so InFlight no longer counts it, Cancel
        // on its own id returns false, and the response outlives any change the callback makes to
        // the map.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _transfers.erase(found);
        if (transfer->onDone) {
            transfer->onDone(transfer->response);
        }
    }
}

bool HttpClient::Cancel(RequestId id) {
    auto found = _transfers.find(id);
    if (found == _transfers.end()) {
        return false;
    }
    // An ended transfer may still be waiting for delivery; erasing it is then enough to silence
    // its callback.
    if (_transport != nullptr && !found->second->ended) {
        _transport->Remove(id);
    }
    _transfers.erase(found);
    return true;
}

void HttpClient::CancelAll() {
    for (auto& [id, transfer] : _transfers) {
        if (_transport != nullptr && !transfer->ended) {
            _transport->Remove(id);
        }
    }
    _transfers.clear();
}

}  // namespace Engine
