#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

class RoutineHost;
class RoutineScheduler;

enum class RoutineWait { None, NextFrame, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Until };

// Book-keeping of one running routine, shared between the scheduler and the handles given out.
struct RoutineState {
    std::coroutine_handle<> handle;
    RoutineHost* host = nullptr;
    RoutineScheduler* scheduler = nullptr;
    std::weak_ptr<int> hostAlive;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    std::int64_t waitFrame = 0;
    std::function<bool()> predicate;
    // Set by PollEverySeconds: the wait is a look at the world that finds nothing to do while the world
    // stays as it was, so a frame left out may renew it instead of resuming the routine.
    float pollSeconds = 0.0f;
    // The frame the routine was last resumed in (what it saw of the world).
    std::int64_t resumedOnFrame = -1;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// A resumable routine: a C++20 coroutine that yields with `co_await` on the waits below and is started
// on a host component with Component::StartRoutine. Take parameters by value: the routine outlives the
// caller's stack frame.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            state->finished = true;
            return std::suspend_always{};
        }
        void return_void() noexcept {}
        // Game code throws nothing; an escaping exception is a programming error.
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle handle = _handle;
        _handle = nullptr;
        return handle;
    }

    // Awaiting a routine that has not been started starts it on the caller's host and waits for it.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Handle to a started routine; empty when the start did not happen.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> _state;
};

// --- Waits -----------------------------------------------------------------------------------------

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

// Seconds of game time: stands still while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
    // The game time the wait ends at.
    static double Deadline(double gameTime, float seconds);
};

// The wait of a routine that looks at the world every so many seconds of game time and, when the world
// is as it was at its last look, does nothing but wait again the same way. Resumes as WaitForSeconds;
// besides, a frame that is left out because nothing changed renews the wait as the routine would.
struct PollEverySeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

// Seconds of real time: goes on whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the first frame on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

}  // namespace Engine
