#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineClock.h"
#include "engine/routine/RoutineHost.h"

namespace Engine {

// Runs routines in the order they were started. Each frame phase resumes the routines whose wait
// belongs to it and is due.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const RoutineClock& clock) : _clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(RoutineHost* host, Routine routine);
    void StopAllOf(const RoutineHost* host);
    void StopAll();

    void ResumeFixedStepWaits();
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    // Told by every wait as a routine starts it, so the phases nobody waits for cost nothing.
    void NoteWait(RoutineWait wait);
    // A routine finished or was stopped: the next sweep looks for what to let go.
    void NoteEnded() { _mayHaveEnded = true; }

    std::size_t RunningCount() const;
    // Whether this frame's passes would resume or sweep away any routine: one is due by the frame's
    // clock, waits for a frame, a condition or the end of the frame, or has ended and not been swept.
    // A due poll (PollEverySeconds) last resumed after frame `pollsSeenAfter` does not count: it has
    // seen the world as it is. Fixed-step waits are asked about apart, as a frame may have no step.
    bool AnyDue(std::int64_t pollsSeenAfter) const;
    // In a frame left out: every due poll waits again as its routine would after finding nothing.
    void RenewDuePolls();
    bool AnyWaitingForFixedStep() const { return AnyWaiting(RoutineWait::FixedStep); }
    const RoutineClock& Clock() const { return _clock; }

    static void Resume(RoutineState& state);

private:
    void Sweep();
    bool AnyWaiting(RoutineWait wait) const;
    static void Destroy(RoutineState& state);

    const RoutineClock& _clock;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _resuming = false;
    // Whether a routine may be waiting for a fixed step / the end of the frame: set by a wait of that
    // kind, cleared by a pass of that phase that leaves none waiting.
    bool _mayWaitForFixedStep = false;
    bool _mayWaitForEndOfFrame = false;
    bool _mayHaveEnded = false;
};

}  // namespace Engine
