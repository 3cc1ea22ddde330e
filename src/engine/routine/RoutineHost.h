#pragma once

namespace Engine {

// What routines and scheduled calls need of the object they run on (in the game, a component).
class RoutineHost {
public:
    // Routines of a host that is switched off wait, and carry on once it runs again.
    virtual bool RoutinesMayRun() const = 0;

protected:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = default;
    RoutineHost& operator=(const RoutineHost&) = default;
    ~RoutineHost() = default;
};

}  // namespace Engine
