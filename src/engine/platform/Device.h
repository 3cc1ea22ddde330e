#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/INetworkReachability.h"
#include "engine/ui/Rect.h"

namespace Engine {

// Facts about the device the services ask for. On the desktop: no phone platform, the whole window
// as the safe area, the region from the system locale, the kernel's routes for reachability.
class Device {
public:
    static bool IsMobilePlatform() { return false; }
    // A line such as "Linux 6.1.0-18-amd64 x86_64" (a phone's would carry its API level).
    static std::string OperatingSystem();
    // The part of the screen, in pixels from the lower left, where nothing of the system covers the
    // game: the whole window here.
    static Rect SafeArea();
    // Two upper-case letters ("FR") from LC_ALL, LC_MESSAGES or LANG; empty when they do not say.
    // The current runtime's machine may be told another (a test pretending to be elsewhere).
    static std::string CurrentRegion();
    static void SetRegion(std::string region);
    static std::string RegionFromLocale(std::string_view locale);

    static bool IsNetworkReachable();
    // The reachability source of the current runtime's machine: the kernel's routes unless a test puts
    // its own here.
    static void InstallReachability(std::unique_ptr<INetworkReachability> reachability);
};

}  // namespace Engine
