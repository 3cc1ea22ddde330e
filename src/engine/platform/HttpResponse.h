#pragma once

#include <string>
#include <string_view>

namespace Engine {

// How a request ended. Anything but Success leaves the caller's state as it was.
enum class HttpResult {
    // A 2xx answer was received in full.
    Success,
    // No answer: refused address, no connection, TLS failure, timeout, cancelled.
    ConnectionError,
    // The server answered with a status outside 2xx, redirects included (they are never followed).
    ProtocolError,
    // The answer could not be taken as it came, for example it was larger than allowed.
    DataProcessingError,
};

std::string_view HttpResultName(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    // The HTTP status, or 0 when no answer arrived.
    long status = 0;
    std::string body;
    // Why it failed, in words fit for a log line; empty on success.
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
};

}  // namespace Engine
