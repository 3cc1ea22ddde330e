#pragma once

#include <string>

namespace Engine {

class IRenderBackend;

// What the machine gives a runtime: somewhere to draw, the player's events and a way to sleep until
// the next one. The null back end has none of them (tests and headless runs); the desktop one is a
// window.
class IPlatformBackend {
public:
    virtual ~IPlatformBackend() = default;

    // Where the frames go; null draws them headless.
    virtual IRenderBackend* Renderer() = 0;
    // Delivers what happened since the last frame to the runtime (start of every frame).
    virtual void PumpEvents() = 0;
    // True when PumpEvents would do nothing now (a frame may then be left out).
    virtual bool PumpIsIdle() const { return false; }
    // Sleeps until an event arrives (true) or `seconds` have passed (false).
    virtual bool WaitForEvent(double seconds) = 0;
    // Writes what the player would see as a PNG.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    // One line for the start-up report: which renderer draws, and why.
    virtual std::string RendererDescription() const = 0;
};

}  // namespace Engine
