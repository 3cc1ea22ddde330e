/*
 * Keeps a list of delayed calls and runs those whose game time has come. Cancelling only marks an
 * entry, and RunDue erases marked entries after its walk, so a running call can cancel or schedule
 * others without disturbing the indices.
 */
#include "engine/routine/ScheduledCalls.h"

#include <algorithm>

namespace Engine {

void ScheduledCalls::Schedule(const RoutineHost* host, std::weak_ptr<int> hostAlive, std::string name,
                              float delaySeconds, std::function<void()> call) {
    // The deadline is a microsecond early, so a clock a rounding error short still counts: at time
    // 2.0 with delay 0.5 it is 2.499999.
    _calls.push_back({host, std::move(hostAlive), std::move(name), _clock.GameTime() + delaySeconds - 1e-6,
                      std::move(call)});
}

void ScheduledCalls::Cancel(const RoutineHost* host, const std::string& name) {
    for (auto& call : _calls) {
        if (call.host == host && call.name == name) {
            call.cancelled = true;
        }
    }
}

void ScheduledCalls::CancelAll(const RoutineHost* host) {
    for (auto& call : _calls) {
        if (call.host == host) {
            call.cancelled = true;
        }
    }
}

bool ScheduledCalls::IsScheduled(const RoutineHost* host, const std::string& name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
        return !call.cancelled && call.host == host && call.name == name;
    });
}

bool ScheduledCalls::AnyDue() const {
    const double now = _clock.GameTime();
    return std::any_of(_calls.begin(), _calls.end(),
                       [now](const Call& call) { return call.cancelled || call.due <= now; });
}

void ScheduledCalls::RunDue() {
    const double now = _clock.GameTime();
    // A call may schedule more calls; those wait for a later frame.
    const std::size_t count = _calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_calls[i].cancelled || _calls[i].due > now) {
            continue;
        }
        // Marked before it runs, so IsScheduled is already false inside the call and the call can
        // schedule itself again under the same name.
        _calls[i].cancelled = true;
        if (_calls[i].hostAlive.expired()) {
            continue;
        }
        // Moved out because a call that schedules another may make the vector relocate the entry
        // being run.
        std::function<void()> call = std::move(_calls[i].call);
        call();
    }
    std::erase_if(_calls, [](const Call& call) { return call.cancelled; });
}

}  // namespace Engine
