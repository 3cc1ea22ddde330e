#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/INetworkReachability.h"

namespace Engine {

// Reachable when the kernel has a default route (IPv4 or IPv6) through an interface that is up and
// whose link is up, the loopback aside. Reads /proc/net/route, /proc/net/ipv6_route and
// /sys/class/net/<interface>/{flags,operstate}; the roots can be moved for tests.
class LinuxNetworkReachability final : public INetworkReachability {
public:
    explicit LinuxNetworkReachability(std::filesystem::path procNet = "/proc/net",
                                      std::filesystem::path sysClassNet = "/sys/class/net")
        : _procNet(std::move(procNet)), _sysClassNet(std::move(sysClassNet)) {}

    bool IsReachable() override;

private:
    bool HasIpv4DefaultRoute() const;
    bool HasIpv6DefaultRoute() const;
    bool InterfaceIsRunning(const std::string& name) const;

    std::filesystem::path _procNet;
    std::filesystem::path _sysClassNet;
};

}  // namespace Engine
