#include "engine/platform/LinuxNetworkReachability.h"

#include <fstream>
#include <sstream>

namespace Engine {

namespace {
constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: an "unreachable" route
constexpr unsigned long kInterfaceUp = 0x0001;  // IFF_UP

bool ParseHex(const std::string& text, unsigned long& value) {
    try {
        std::size_t used = 0;
        value = std::stoul(text, &used, 16);
        return used == text.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

bool LinuxNetworkReachability::IsReachable() {
    return HasIpv4DefaultRoute() || HasIpv6DefaultRoute();
}

bool LinuxNetworkReachability::InterfaceIsRunning(const std::string& name) const {
    if (name.empty() || name == "lo" || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
        return false;
    }
    std::ifstream in(_sysClassNet / name / "flags");
    std::string text;
    unsigned long flags = 0;
    if (!(in >> text) || !ParseHex(text.rfind("0x", 0) == 0 ? text.substr(2) : text, flags)) {
        return false;
    }
    if ((flags & kInterfaceUp) == 0) {
        return false;
    }
    // The link's own state: "up", or "unknown" for the tunnels and virtual links that never say.
    // Without the file (older kernels) the administrative flag is all there is.
    std::ifstream stateFile(_sysClassNet / name / "operstate");
    std::string state;
    if (!(stateFile >> state)) {
        return true;
    }
    return state == "up" || state == "unknown";
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT, in hex, after a header line.
bool LinuxNetworkReachability::HasIpv4DefaultRoute() const {
    std::ifstream in(_procNet / "route");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flagsText, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flagsText >> refCount >> use >> metric >> mask)) {
            continue;
        }
        unsigned long flags = 0;
        if (destination == "00000000" && mask == "00000000" && ParseHex(flagsText, flags) &&
            (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0 && InterfaceIsRunning(iface)) {
            return true;
        }
    }
    return false;
}

// destination prefix-length source source-length next-hop metric refcount use flags interface
bool LinuxNetworkReachability::HasIpv6DefaultRoute() const {
    std::ifstream in(_procNet / "ipv6_route");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flagsText,
            iface;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >>
              use >> flagsText >> iface)) {
            continue;
        }
        unsigned long flags = 0;
        if (destination == std::string(32, '0') && prefix == "00" && ParseHex(flagsText, flags) &&
            (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0 && InterfaceIsRunning(iface)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
