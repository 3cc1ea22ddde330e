#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;

// Calls scheduled by name on a component, due after a delay in game time.
class ScheduledCalls {
public:
    void Schedule(const Component* host, std::weak_ptr<int> hostAlive, std::string name, float delaySeconds,
                  std::function<void()> call);
    void Cancel(const Component* host, const std::string& name);
    void CancelAll(const Component* host);
    bool IsScheduled(const Component* host, const std::string& name) const;
    // Runs every call that is due, in the order they were scheduled.
    void RunDue();
    void Clear() { _calls.clear(); }

private:
    struct Call {
        const Component* host;
        std::weak_ptr<int> hostAlive;
        std::string name;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Call> _calls;
};

}  // namespace Engine
