/*
 * Tests two string checks: one for complete https addresses, one for a bare server name with an
 * optional port. Each is fed a list to accept or refuse, and a failure prints the string
 * concerned.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/WebAddress.h"

namespace {

using Engine::WebAddress;

TEST(WebAddressTest, OnlyPlainHttpsAddressesAreAccepted) {
    const char* accepted[] = {
        "https://example.org",
        "https://example.org/privacy.html",
        "https://a-b.example.org:8443/x?y=1#z",
        "https://127.0.0.1:9000/rate",
        "https://[::1]:8443/",
        "https://example.org?q",
    };
    for (const char* address : accepted) {
        EXPECT_TRUE(WebAddress::IsHttps(address)) << address;
    }
    // The scheme is matched in lower case only, and a port must lie between 1 and 65535, so 0,
    // 70000 and an empty port fail. These are std::string because the last entry is built at run
    // time: its 20 leading characters push it past kMaximumLength.
    const std::string refused[] = {
        "",
        "http://example.org",
        "HTTPS://example.org",
        "https://",
        "https:///path",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "https://user:pw@example.org/",
        "https://example.org/a b",
        "https://example.org/\n",
        "https://exa mple.org",
        "https://example.org:0/",
        "https://example.org:70000/",
        "https://example.org:/",
        "https://-example.org/",
        "https://example..org/",
        "https://example.org/\"onclick",
        "https://example.org\\@evil.org",
        " https://example.org",
        "https://example.org/" + std::string(WebAddress::kMaximumLength, 'a'),
    };
    for (const std::string& address : refused) {
        EXPECT_FALSE(WebAddress::IsHttps(address)) << address;
    }
}

TEST(WebAddressTest, AServerIsAHostWithAnOptionalPortAndNothingElse) {
    EXPECT_TRUE(WebAddress::IsHostAndPort("partner.example"));
    EXPECT_TRUE(WebAddress::IsHostAndPort("127.0.0.1:8443"));
    EXPECT_TRUE(WebAddress::IsHostAndPort("[::1]:443"));
    // The first check's input is no good here: a scheme, path or user name makes the string more
    // than a server.
    for (const char* refused : {"", "https://partner.example", "partner.example/api", "user@partner.example",
                                "partner.example:", "partner.example:abc", "partner example"}) {
        EXPECT_FALSE(WebAddress::IsHostAndPort(refused)) << refused;
    }
}

}  // namespace
