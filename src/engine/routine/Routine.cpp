/*
 * Implements what happens when a routine awaits something: the wait is written into the caller's
 * RoutineState, with its kind reported to the scheduler, which the state points to. Awaiting
 * another routine starts it on the caller's host and then becomes a WaitUntil on its handle.
 * Handles hold the state weakly, so a routine whose state is gone counts as ended.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace Engine {

namespace {
// Small allowance so that a wait of 0.3 s ends after three 0.1 s frames despite float rounding.
constexpr double kTimeEpsilon = 1e-6;

RoutineState& StateOf(Routine::Handle caller) {
    return *caller.promise().state;
}

const RoutineClock& ClockOf(Routine::Handle caller) {
    return StateOf(caller).scheduler->Clock();
}

// Clears what an earlier wait left in the state, so a wait with a predicate or a poll interval
// must set it after this call.
void SetWait(Routine::Handle caller, RoutineWait wait, double until = 0.0) {
    RoutineState& state = StateOf(caller);
    state.wait = wait;
    state.until = until;
    state.waitFrame = state.scheduler->Clock().FrameCount();
    state.predicate = nullptr;
    state.pollSeconds = 0.0f;
    state.scheduler->NoteWait(wait);
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The coroutine held so far is owned here and would leak if merely overwritten.
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::await_suspend(Handle caller) {
    RoutineState& outer = StateOf(caller);
    RoutineHandle inner = outer.scheduler->Start(outer.host, std::move(*this));
    // A start that did not happen gives an empty handle, which also counts as not running, so the
    // caller is not left waiting.
    if (!inner.IsRunning()) {
        return false;  // finished without waiting: carry on at once
    }
    inner.await_suspend(caller);
    return true;
}

bool RoutineHandle::IsRunning() const {
    auto state = _state.lock();
    return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop() const {
    if (auto state = _state.lock()) {
        // Only marks the routine and tells the scheduler; the coroutine is not destroyed here.
        state->stopped = true;
        // The state lives only while its scheduler keeps it, so the scheduler is there to tell.
        if (state->scheduler != nullptr) {
            state->scheduler->NoteEnded();
        }
    }
}

void RoutineHandle::await_suspend(Routine::Handle caller) const {
    // The condition keeps its own copy, since it can outlive the handle that was awaited.
    RoutineHandle awaited = *this;
    WaitUntil{[awaited] { return !awaited.IsRunning(); }}.await_suspend(caller);
}

void NextFrame::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::NextFrame);
}

double WaitForSeconds::Deadline(double gameTime, float seconds) {
    // At game time 2.0 a wait of 0.3 s ends at 2.299999.
    return gameTime + seconds - kTimeEpsilon;
}

void WaitForSeconds::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::GameSeconds, Deadline(ClockOf(caller).GameTime(), seconds));
}

void PollEverySeconds::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::GameSeconds, WaitForSeconds::Deadline(ClockOf(caller).GameTime(), seconds));
    // Set after SetWait, which resets it to 0.
    StateOf(caller).pollSeconds = seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::RealSeconds, ClockOf(caller).RealTime() + seconds - kTimeEpsilon);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::FixedStep);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle caller) const {
    SetWait(caller, RoutineWait::Until);
    StateOf(caller).predicate = condition;
}

}  // namespace Engine
