#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// How long a request may take and how much it may bring back. The values come from the app settings;
// these defaults only keep a request that was built without them from hanging or growing unbounded.
struct HttpLimits {
    double connectTimeoutSeconds = 5.0;
    double totalTimeoutSeconds = 10.0;
    std::size_t maxAnswerBytes = std::size_t{64} * 1024;
    // A PEM file of certificate authorities to trust instead of the system's; empty uses the system's.
    std::string caFile;
};

// One request to an https address. Only GET and POST are sent; the body goes with a POST only.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    HttpLimits limits;
};

}  // namespace Engine
