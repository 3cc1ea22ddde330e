#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineClock.h"
#include "engine/routine/RoutineHost.h"

namespace Engine {

// Calls scheduled by name on a host, due after a delay in game time.
class ScheduledCalls {
public:
    explicit ScheduledCalls(const RoutineClock& clock) : _clock(clock) {}

    void Schedule(const RoutineHost* host, std::weak_ptr<int> hostAlive, std::string name, float delaySeconds,
                  std::function<void()> call);
    void Cancel(const RoutineHost* host, const std::string& name);
    void CancelAll(const RoutineHost* host);
    bool IsScheduled(const RoutineHost* host, const std::string& name) const;
    // Runs every call that is due, in the order they were scheduled.
    void RunDue();
    // Whether RunDue would call or drop anything now.
    bool AnyDue() const;
    void Clear() { _calls.clear(); }

private:
    struct Call {
        const RoutineHost* host;
        std::weak_ptr<int> hostAlive;
        std::string name;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    const RoutineClock& _clock;
    std::vector<Call> _calls;
};

}  // namespace Engine
