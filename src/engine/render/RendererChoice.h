#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

// Picks the SDL renderer that draws a window fastest where the game runs. A graphics card draws
// through OpenGL; without one, OpenGL is emulated by a software rasteriser that costs far more CPU,
// memory and start-up time than SDL's own software renderer drawing the same picture, so then the
// software renderer is used.
//
// The application names an environment variable whose value "software" or "gpu" overrides the choice; SDL's
// own SDL_RENDER_DRIVER, when set, is left to SDL. The benchmark floor program uses the same choice.
class RendererChoice {
public:
    enum class Request { Auto, Software, Gpu };
    enum class Plan { Software, GpuChecked, Gpu };

    // Reads the environment variable `variable` (none when empty); anything but "software" or "gpu"
    // means auto.
    static Request Requested(const std::string& variable);
    // What to try for a request on a machine with or without a graphics device.
    static Plan PlanFor(Request request, bool hasGraphicsDevice);
    // Whether an OpenGL renderer string names a software rasteriser.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
    // Whether the machine has a device a GPU driver could draw with (on Linux a DRM render node).
    static bool HasGraphicsDevice();

    // Creates the window's renderer as chosen; null when none can be made. `why` says what was picked
    // and on what grounds.
    static SDL_Renderer* Create(SDL_Window* window, bool vsync, const std::string& variable,
                                std::string& why);
};

}  // namespace Engine
