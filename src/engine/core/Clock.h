#pragma once

namespace Engine {

// Where the main loop reads "now" from: the real clock in the app, a manual clock in tests and in
// fast headless runs.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
    // Whether the loop should wait for real time to pass between frames.
    virtual bool IsRealTime() const = 0;
};

}  // namespace Engine
