#pragma once

#include <string_view>

namespace Engine {

// The shapes of outside addresses the game accepts from its settings. Kept strict on purpose: an
// address goes to the browser or the network as it is, so anything unusual is refused, not repaired.
class WebAddress {
public:
    static constexpr std::size_t kMaximumLength = 2048;

    // "https://host[:port][/path][?query][#fragment]": lower-case scheme, a host of letters, digits,
    // dots and dashes (or a bracketed IPv6 address), no user name, no spaces, quotes, backslashes or
    // control characters.
    static bool IsHttps(std::string_view address);
    // "host" or "host:port" alone (no scheme, path or user name), as a server to connect to.
    static bool IsHostAndPort(std::string_view text);
};

}  // namespace Engine
