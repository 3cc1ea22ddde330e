#pragma once

namespace Engine {

// Whether the device can reach a network at all. It answers from the system's own state and never
// sends anything, so it is cheap, but callers still ask at most about once a second.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() = 0;
};

}  // namespace Engine
