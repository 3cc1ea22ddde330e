/*
 * Picks the kernel-backed Linux reachability source as this build's answer; the caller owns it.
 */
#include "engine/platform/SystemReachability.h"

#include "engine/platform/LinuxNetworkReachability.h"

namespace Engine {

std::unique_ptr<INetworkReachability> MakeSystemReachability() {
    return std::make_unique<LinuxNetworkReachability>();
}

}  // namespace Engine
