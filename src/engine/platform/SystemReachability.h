#pragma once

#include <memory>

#include "engine/platform/INetworkReachability.h"

namespace Engine {

// What the machine itself says about the network: the kernel's routes on Linux, the browser's
// online flag in a page.
std::unique_ptr<INetworkReachability> MakeSystemReachability();

}  // namespace Engine
