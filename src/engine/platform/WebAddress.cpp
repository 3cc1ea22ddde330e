/*
 * Checks the shape of web addresses and of host and port pairs, without changing the text or
 * looking up names. IsHttps tests length, scheme and characters, then cuts out the part before the
 * path and hands it to IsAuthority. IsHostAndPort calls IsAuthority directly, so both follow the
 * same host and port rules.
 */
#include "engine/platform/WebAddress.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view kHttps = "https://";

bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsHexOrColon(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
}

bool IsPort(std::string_view digits) {
    // Five digits are enough for 65535 and cannot overflow the number.
    if (digits.empty() || digits.size() > 5) {
        return false;
    }
    unsigned value = 0;
    // For an unsigned value from_chars takes no sign or leading space and stops at the first
    // character that is not a digit, so "80a" is refused by the comparison of `end`.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value >= 1 && value <= 65535;
}

bool IsHostName(std::string_view host) {
    // 253 characters is the longest a DNS name can be in text form. One dot at the end passes, as
    // in a fully qualified name.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' ||
        host.back() == '-' || host.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(host.begin(), host.end(), IsHostCharacter);
}

// host, [v6], host:port or [v6]:port
bool IsAuthority(std::string_view authority) {
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        // At least two characters must stand between the brackets, as in "[::]", where `close` is
        // 3.
        if (close == std::string_view::npos || close < 3) {
            return false;
        }
        const std::string_view inside = authority.substr(1, close - 1);
        if (!std::all_of(inside.begin(), inside.end(), IsHexOrColon)) {
            return false;
        }
        const std::string_view rest = authority.substr(close + 1);
        return rest.empty() || (rest.front() == ':' && IsPort(rest.substr(1)));
    }
    // Splitting at the first colon refuses an IPv6 address without brackets: "fe80::1" leaves ":1"
    // as the port.
    const std::size_t colon = authority.find(':');
    if (colon == std::string_view::npos) {
        return IsHostName(authority);
    }
    return IsHostName(authority.substr(0, colon)) && IsPort(authority.substr(colon + 1));
}

bool IsSafeUrlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) {
        return false;
    }
    return c != '"' && c != '\'' && c != '<' && c != '>' && c != '\\' && c != '`' && c != '{' && c != '}' &&
           c != '|' && c != '^';
}

}  // namespace

bool WebAddress::IsHttps(std::string_view address) {
    if (address.size() > kMaximumLength || address.substr(0, kHttps.size()) != kHttps) {
        return false;
    }
    if (!std::all_of(address.begin(), address.end(), IsSafeUrlCharacter)) {
        return false;
    }
    const std::string_view rest = address.substr(kHttps.size());
    const std::size_t end = rest.find_first_of("/?#");
    return IsAuthority(rest.substr(0, end));
}

bool WebAddress::IsHostAndPort(std::string_view text) {
    return IsAuthority(text);
}

}  // namespace Engine
