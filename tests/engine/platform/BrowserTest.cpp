/*
 * Filters addresses before they reach the system's browser. An installed opener takes the
 * browser's place and records what gets through, so the test can show that a refused address never
 * arrives there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "support/EngineFixture.h"

namespace {

class BrowserTest : public EngineFixture {};

TEST_F(BrowserTest, OnlyHttpsAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Engine::Browser::InstallOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    EXPECT_TRUE(Engine::Browser::Open("https://example.org/privacy.html"));
    // Besides other schemes, the list holds an address with no host, a command-line option and an
    // https address followed by a space and shell text, so checking the beginning of the address
    // is not enough.
    for (const char* refused :
         {"", "http://example.org", "file:///etc/passwd", "javascript:alert(1)", "https://", "--help",
          "https://example.org/ ; rm -rf ~", "mailto:someone@example.org"}) {
        EXPECT_FALSE(Engine::Browser::Open(refused)) << refused;
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy.html"});
    EXPECT_EQ(Engine::Log::Captured().size(), 8u) << "one line per refusal";

    // Replaces the recording opener. The address is acceptable this time, so the false can only
    // come from the opener's own result.
    Engine::Browser::InstallOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Engine::Browser::Open("https://example.org/")) << "a browser that fails is reported";
}

}  // namespace
