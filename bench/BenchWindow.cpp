/*
 * Runs a bare SDL window around the load, draw and unload callbacks, as a yardstick to compare the
 * game with. Run() reads the options, opens the window and renderer, calls load once, then clears,
 * draws and presents until the window is closed or a limit is reached. Callbacks that are not set
 * are skipped. It returns 2 for bad arguments, 1 when starting fails and 0 after a full run.
 */
#include "BenchWindow.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/render/RendererChoice.h"

int BenchWindow::Run(int argc, char** argv) const {
    // A negative limit means none, so without options the window stays until it is closed.
    long frames = -1;
    double seconds = -1.0;
    bool printStartup = false;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails this test and ends in the usage message.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::strtod(argv[++i], nullptr);
        } else if (std::strcmp(argv[i], "--print-startup-time") == 0) {
            printStartup = true;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--seconds S] [--print-startup-time]\n", name);
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow(name, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                          SDL_WINDOW_RESIZABLE);
    // The same renderer the game would pick, so the programs are compared like for like.
    std::string why;
    SDL_Renderer* renderer = Engine::RendererChoice::Create(window, true, "DOMINO_RENDERER", why);
    if (renderer == nullptr) {
        std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return 1;
    }
    if (printStartup) {
        SDL_RendererInfo info;
        std::printf("renderer %s (%s)\n", SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown",
                    why.c_str());
    }
    if (load && !load(renderer)) {
        return 1;
    }
    // Timing starts after load, so loading does not use up the --seconds limit.
    const auto start = std::chrono::steady_clock::now();
    bool running = true;
    long frame = 0;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) {
                running = false;
            }
        }
        SDL_SetRenderDrawColor(renderer, 18, 60, 38, 255);
        SDL_RenderClear(renderer);
        if (draw) {
            draw(renderer);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0 && printStartup) {
            std::printf("first-frame\n");
            std::fflush(stdout);
        }
        ++frame;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Checked after presenting, so even --frames 0 shows one frame.
        if ((frames >= 0 && frame >= frames) || (seconds >= 0.0 && elapsed >= seconds)) {
            running = false;
        }
    }
    if (printStartup) {
        std::printf("frames %ld presented %ld\n", frame, frame);
    }
    // Textures belong to the renderer, so unload runs before it is destroyed.
    if (unload) {
        unload();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
