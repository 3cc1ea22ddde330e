#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class INetworkReachability;

// What the game knows of the machine it runs on, and what a test pretends about it: how pages are
// opened, whether the network is reachable, the calendar time, the folder the services keep their files
// in, the device's id, the region and the interface fonts. The facades (`Browser`, `Device`, `WallClock`,
// `DataDirectory`, `DeviceIdentity`, `FontSettings`) read it through the current runtime.
//
// The machine outlives a game: the app builds one in `main` and a test fixture owns one, and each
// runtime made on it (a restart of the game) sees the same machine. A runtime made without one gets a
// machine of its own, so a fresh runtime is a fresh machine too. An empty field means the real
// machine's answer.
class Machine {
public:
    using PageOpener = std::function<bool(const std::string& address)>;

    Machine();
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The current runtime's machine, or null without a runtime (the facades then answer for the real
    // machine).
    static Machine* CurrentOrNull();
    // The current runtime's machine, for a change: stops with one line without a runtime.
    static Machine& Current();

    // Opens a page the browser was asked for; empty: the system browser.
    PageOpener pageOpener;
    // Empty: the kernel's routes.
    std::shared_ptr<INetworkReachability> reachability;
    // Set: the calendar stands still at these seconds since 1970 (UTC) until set or advanced again.
    std::optional<std::int64_t> wallClockUtcSeconds;
    // Empty: the services write no files of their own.
    std::optional<std::filesystem::path> dataDirectory;
    // Set: the device id the services see, instead of one derived from the machine's own.
    std::optional<std::string> deviceIdentifier;
    // Set: the region the services see (two upper-case letters, or empty), instead of the locale's.
    std::optional<std::string> region;
    std::string regularFontPath = kDefaultRegularFont;
    std::string boldFontPath = kDefaultBoldFont;

    static constexpr const char* kDefaultRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

}  // namespace Engine
