// The web floor: the cheapest page of the game's kind, built as the game's page is (same emscripten,
// same SDL, same page and canvas). An SDL window filling the canvas at the device's pixel ratio,
// cleared to the table's green and presented every frame the browser asks for. The browser figures
// (tests/web/figures.mjs) measure the game's page against it.
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

namespace {

SDL_Renderer* renderer = nullptr;

void Frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    SDL_SetRenderDrawColor(renderer, 11, 61, 46, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty page: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "empty page: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("first-frame\n");
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
