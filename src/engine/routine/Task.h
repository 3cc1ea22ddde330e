#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/routine/Routine.h"

namespace Engine {

// The result of an asynchronous operation. The producer keeps a copy and calls SetResult; a routine
// that awaits the task resumes on the main thread in the routine phase after the result arrived.
template <typename T>
class Task {
public:
    Task() : _state(std::make_shared<std::optional<T>>()) {}

    bool IsReady() const { return _state->has_value(); }
    const T& Result() const { return **_state; }
    void SetResult(T value) const { *_state = std::move(value); }

    bool await_ready() const noexcept { return IsReady(); }
    void await_suspend(Routine::Handle caller) const {
        auto state = _state;
        WaitUntil{[state] { return state->has_value(); }}.await_suspend(caller);
    }
    T await_resume() const { return **_state; }

private:
    std::shared_ptr<std::optional<T>> _state;
};

}  // namespace Engine
