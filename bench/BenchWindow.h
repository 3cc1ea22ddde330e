#pragma once

#include <functional>

struct SDL_Renderer;

// The window and frame loop shared by the benchmark's reference programs: a window of the game's size,
// drawn by the renderer the game would pick, presenting every frame until a frame count or a number of
// seconds is reached.
//
//   <program> [--frames N] [--seconds S] [--print-startup-time]
//
// With --print-startup-time the program prints what the benchmark script reads: the renderer, a line
// "first-frame" after the first present and "frames N presented N" at the end.
struct BenchWindow {
    const char* name = "";
    // Called once the renderer exists, before the first frame; false stops the program.
    std::function<bool(SDL_Renderer*)> load;
    // Draws one frame after the clear.
    std::function<void(SDL_Renderer*)> draw;
    // Called before the renderer goes.
    std::function<void()> unload;

    int Run(int argc, char** argv) const;
};
