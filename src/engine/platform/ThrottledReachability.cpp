/*
 * Keeps the last reachability answer and, under a mutex, asks the wrapped source again once the
 * interval has passed.
 */
#include "engine/platform/ThrottledReachability.h"

#include <chrono>

namespace Engine {

ThrottledReachability::ThrottledReachability(std::unique_ptr<INetworkReachability> source,
                                             double intervalSeconds, SteadyClock clock)
    : _source(std::move(source)), _interval(intervalSeconds), _clock(std::move(clock)) {}

bool ThrottledReachability::IsReachable() {
    const std::lock_guard lock(_mutex);
    const double now = _clock();
    // The flag forces a first reading whatever the clock says. With an interval of 1, a reading at
    // 5.0 still answers at 5.9 and is replaced at 6.0.
    if (!_read || now - _readAt >= _interval) {
        _reachable = _source->IsReachable();
        _readAt = now;
        _read = true;
    }
    return _reachable;
}

double ThrottledReachability::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
