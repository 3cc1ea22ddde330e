#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/platform/INetworkReachability.h"

namespace Engine {

// Asks its source at most once per interval of real (steady) time and answers from the last reading in
// between. The game asks once a second of game time; on the manual clock a headless run plays hundreds
// of game seconds in one real second, and the kernel's files would be read hundreds of times a second
// for an answer that cannot have changed that fast.
class ThrottledReachability final : public INetworkReachability {
public:
    // Seconds on a clock that only moves forward.
    using SteadyClock = std::function<double()>;

    ThrottledReachability(std::unique_ptr<INetworkReachability> source, double intervalSeconds,
                          SteadyClock clock = SteadySeconds);

    bool IsReachable() override;

    static double SteadySeconds();

private:
    std::unique_ptr<INetworkReachability> _source;
    double _interval;
    SteadyClock _clock;
    std::mutex _mutex;
    bool _read = false;
    bool _reachable = false;
    double _readAt = 0.0;
};

}  // namespace Engine
