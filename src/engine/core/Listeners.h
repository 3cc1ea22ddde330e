#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The mark a listener list and its subscription share: set when the subscription ends.
struct ListenerEntry {
    bool removed = false;
};

// Keeps one listener in its list for as long as the handle lives: dropping or resetting the handle
// removes it, so an object that listens cannot be called after it is gone. Harmless after the list
// is gone.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<ListenerEntry> entry) : _entry(std::move(entry)) {}
    ~Subscription() { Remove(); }
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Remove();
            _entry = std::move(other._entry);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Remove() {
        if (auto entry = _entry.lock()) {
            entry->removed = true;
        }
        _entry.reset();
    }
    bool Active() const {
        auto entry = _entry.lock();
        return entry != nullptr && !entry->removed;
    }

private:
    std::weak_ptr<ListenerEntry> _entry;
};

// A list of callbacks told of one event, in the order they were added. Each listener is either kept
// with the list (Add) or for as long as its subscription lives (Subscribe); none can take another's
// place. A listener added or removed while the list is told takes effect from the next time.
template <typename... Args>
class Listeners {
public:
    using Call = std::function<void(Args...)>;

    // Kept until the list goes.
    void Add(Call call) { _entries.push_back(std::make_shared<Entry>(std::move(call))); }
    // Kept while the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Call call) {
        auto entry = std::make_shared<Entry>(std::move(call));
        _entries.push_back(entry);
        return Subscription(entry);
    }

    void Notify(Args... args) {
        std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
        // A copy: a listener may add or remove listeners.
        const std::vector<std::shared_ptr<Entry>> told = _entries;
        for (const std::shared_ptr<Entry>& entry : told) {
            if (!entry->removed && entry->call) {
                entry->call(args...);
            }
        }
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(),
                          [](const std::shared_ptr<Entry>& entry) { return !entry->removed; }));
    }

private:
    struct Entry : ListenerEntry {
        explicit Entry(Call c) : call(std::move(c)) {}
        Call call;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Engine
