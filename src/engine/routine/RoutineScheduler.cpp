#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

namespace Engine {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(RoutineHost* host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    std::shared_ptr<RoutineState> state = handle.promise().state;
    state->handle = handle;
    state->host = host;
    state->scheduler = this;
    _routines.push_back(state);
    RoutineHandle result{state};
    Resume(*state);
    // A routine that never waits, or is stopped before its first wait, is over already. Its frame
    // goes now, but the entry stays for the next sweep, since erasing it could shift the indices
    // of a pass under way.
    if (state->finished || state->stopped) {
        Destroy(*state);
    }
    return result;
}

void RoutineScheduler::StopAllOf(const RoutineHost* host) {
    for (auto& state : _routines) {
        if (state->host == host) {
            state->stopped = true;
            _mayHaveEnded = true;
            if (!state->running) {
                Destroy(*state);
            }
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& state : _routines) {
        state->stopped = true;
        _mayHaveEnded = true;
        if (!state->running) {
            Destroy(*state);
        }
    }
    if (!_resuming) {
        _routines.clear();
    }
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (!state.handle || state.finished || state.stopped) {
        return;
    }
    state.wait = RoutineWait::None;
    state.resumedOnFrame = state.scheduler->Clock().FrameCount();
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.finished || state.stopped) {
        state.scheduler->NoteEnded();
    }
}

void RoutineScheduler::Destroy(RoutineState& state) {
    if (state.scheduler != nullptr) {
        state.scheduler->NoteEnded();
    }
    if (state.handle) {
        std::coroutine_handle<> handle = state.handle;
        state.handle = nullptr;
        state.predicate = nullptr;
        handle.destroy();
    }
}

namespace {
bool IsDue(const RoutineState& state) {
    const RoutineClock& clock = state.scheduler->Clock();
    switch (state.wait) {
        case RoutineWait::NextFrame:
            // Strictly later: with waitFrame 10 the routine is due from frame 11 on.
            return clock.FrameCount() > state.waitFrame;
        case RoutineWait::GameSeconds:
            return clock.GameTime() >= state.until;
        case RoutineWait::RealSeconds:
            return clock.RealTime() >= state.until;
        case RoutineWait::Until:
            return state.predicate && state.predicate();
        default:
            return false;
    }
}

template <typename Predicate>
void ResumeWhere(std::vector<std::shared_ptr<RoutineState>>& routines, bool& resuming, Predicate due) {
    resuming = true;
    // Routines started during this pass are appended and wait for the next one.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = routines[i];
        // A stopped routine may outlive its host until the next sweep: its host pointer is not looked
        // at. A routine whose host is being destroyed waits for the end of the frame to be stopped.
        if (!state->handle || state->finished || state->stopped) {
            continue;
        }
        // The clock first: most routines wait for a later frame or time, and a host's answer costs more.
        // A condition (Until) is only ever asked of a running host.
        if (state->wait != RoutineWait::Until && !due(*state)) {
            continue;
        }
        const bool hostRuns = state->host == nullptr || state->host->RoutinesMayRun();
        if (hostRuns && due(*state)) {
            RoutineScheduler::Resume(*state);
        }
    }
    resuming = false;
}
}  // namespace

void RoutineScheduler::NoteWait(RoutineWait wait) {
    if (wait == RoutineWait::FixedStep) {
        _mayWaitForFixedStep = true;
    } else if (wait == RoutineWait::EndOfFrame) {
        _mayWaitForEndOfFrame = true;
    }
}

bool RoutineScheduler::AnyWaiting(RoutineWait wait) const {
    return std::any_of(_routines.begin(), _routines.end(), [wait](const auto& state) {
        return state->handle && !state->finished && !state->stopped && state->wait == wait;
    });
}

void RoutineScheduler::ResumeFixedStepWaits() {
    if (_mayWaitForFixedStep) {
        ResumeWhere(_routines, _resuming,
                    [](const RoutineState& s) { return s.wait == RoutineWait::FixedStep; });
        // Looked up after the pass, since a routine may have gone straight back to this wait or
        // kept it because its host is off.
        _mayWaitForFixedStep = AnyWaiting(RoutineWait::FixedStep);
    }
    Sweep();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeWhere(_routines, _resuming, [](const RoutineState& s) { return IsDue(s); });
    Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    if (_mayWaitForEndOfFrame) {
        ResumeWhere(_routines, _resuming,
                    [](const RoutineState& s) { return s.wait == RoutineWait::EndOfFrame; });
        _mayWaitForEndOfFrame = AnyWaiting(RoutineWait::EndOfFrame);
    }
    Sweep();
}

bool RoutineScheduler::AnyDue(std::int64_t pollsSeenAfter) const {
    return std::any_of(_routines.begin(), _routines.end(), [pollsSeenAfter](const auto& state) {
        if (!state->handle || state->finished || state->stopped) {
            return true;
        }
        switch (state->wait) {
            case RoutineWait::GameSeconds:
            case RoutineWait::RealSeconds:
                // With pollsSeenAfter 40, a poll last resumed in frame 41 is passed over even when
                // its time is up; one resumed in frame 40 still counts.
                if (state->pollSeconds > 0.0f && state->resumedOnFrame > pollsSeenAfter) {
                    return false;
                }
                return (state->host == nullptr || state->host->RoutinesMayRun()) && IsDue(*state);
            case RoutineWait::FixedStep:
                return false;
            default:
                return true;
        }
    });
}

// The new wait counts from now, not from the old deadline: a 0.5 second poll due at 3.0 and
// renewed at 3.2 ends at about 3.7. resumedOnFrame is left alone, as the routine itself has not
// run.
void RoutineScheduler::RenewDuePolls() {
    for (const auto& state : _routines) {
        if (state->handle && !state->finished && !state->stopped && state->pollSeconds > 0.0f &&
            (state->host == nullptr || state->host->RoutinesMayRun()) && IsDue(*state)) {
            // What the routine's own loop does after a look that found nothing.
            state->until = WaitForSeconds::Deadline(_clock.GameTime(), state->pollSeconds);
            state->waitFrame = _clock.FrameCount();
        }
    }
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(_routines.begin(), _routines.end(), [](const auto& state) {
        return state->handle && !state->finished && !state->stopped;
    }));
}

void RoutineScheduler::Sweep() {
    // Most passes end no routine: the list is walked only after one finished or was stopped.
    if (!_mayHaveEnded) {
        return;
    }
    _mayHaveEnded = false;
    for (auto& state : _routines) {
        if (state->finished || state->stopped) {
            if (state->running) {
                // Stopped while it runs: it goes in a later sweep.
                _mayHaveEnded = true;
            } else {
                Destroy(*state);
            }
        }
    }
    // A destroyed frame may stop other routines as its locals go: Destroy notes an end each time, so
    // the next sweep walks the list once more and finds what ended then.
    std::erase_if(_routines, [](const auto& state) { return !state->handle; });
}

}  // namespace Engine
