#pragma once

#include <functional>
#include <vector>

namespace Engine {

// A list of callbacks run in the order they were added. Running a copy of the list lets a callback
// add or remove listeners without disturbing the current run.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& listener : listeners) {
            if (listener) {
                listener(args...);
            }
        }
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace Engine
