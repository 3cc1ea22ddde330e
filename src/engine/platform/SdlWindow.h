#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

class SdlRenderBackend;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title;
    // The environment variable that may ask for the software or the graphics card's renderer (see
    // `RendererChoice`); none when empty.
    std::string rendererVariable;
    bool vsync = true;
};

// A window on the desktop: resizable, drawn by the renderer `RendererChoice` picks (a graphics card's, or
// SDL's software renderer where there is none). It keeps `Screen` at the size of its drawing surface.
class SdlWindow {
public:
    // Null with a reason when no window can be opened (no display, no renderer).
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderBackend& Backend() { return *_backend; }
    SDL_Window* Handle() const { return _window; }
    std::uint32_t Id() const;
    bool Accelerated() const { return _accelerated; }
    // The SDL renderer drawing the window ("opengl", "software", ...).
    std::string RendererName() const;
    // Why that renderer was picked.
    const std::string& RendererReason() const { return _rendererReason; }

    // Reads the drawing surface's size into `Screen`.
    void UpdateScreenSize();
    // Asks for a new size, as a player dragging the border does; `Screen` follows what the system
    // grants.
    void Resize(int width, int height);
    // Converts a position in window coordinates (y down) to screen pixels (y up).
    void WindowToScreen(float x, float y, float& screenX, float& screenY) const;
    bool SaveScreenshot(const std::string& path, std::string& error);
    // Sleeps until an event arrives (true) or `seconds` have passed (false). The event stays queued for
    // the event pump.
    bool WaitForEvent(double seconds);

private:
    SdlWindow() = default;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _accelerated = false;
    bool _ownsVideo = false;
    std::string _rendererReason;
    std::unique_ptr<SdlRenderBackend> _backend;
};

}  // namespace Engine
