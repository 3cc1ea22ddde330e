#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace Engine {

// Runs routines in the order they were started. Each frame phase resumes the routines whose wait
// belongs to it and is due.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* host, Routine routine);
    void StopAllOf(const Component* host);
    void StopAll();

    void ResumeFixedStepWaits();
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    std::size_t RunningCount() const;

    static void Resume(RoutineState& state);

private:
    void Sweep();
    static void Destroy(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _resuming = false;
};

}  // namespace Engine
