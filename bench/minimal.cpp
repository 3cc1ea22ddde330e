// The least a program that shows text and a picture costs: the floor's window, one TrueType font (the
// game's regular face) and one PNG, both drawn every frame. Built like the game, it is the second
// reference the benchmark script measures the game against.
//
//   domino_minimal [--frames N] [--seconds S] [--print-startup-time]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

#include "BenchWindow.h"
#include "engine/core/Machine.h"

namespace {

struct Pictures {
    TTF_Font* font = nullptr;
    SDL_Texture* text = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Rect textPlace{};
    SDL_Rect picturePlace{};
};

bool Load(Pictures& pictures, SDL_Renderer* renderer) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "domino_minimal: %s\n", TTF_GetError());
        return false;
    }
    pictures.font = TTF_OpenFont(Engine::Machine::kDefaultRegularFont, 48);
    SDL_Surface* textSurface =
        pictures.font == nullptr
            ? nullptr
            : TTF_RenderUTF8_Blended(pictures.font, "Domino", SDL_Color{255, 255, 255, 255});
    SDL_Surface* pictureSurface = IMG_Load(DOMINO_MINIMAL_PICTURE);
    if (textSurface == nullptr || pictureSurface == nullptr) {
        std::fprintf(stderr, "domino_minimal: %s\n", SDL_GetError());
        return false;
    }
    pictures.text = SDL_CreateTextureFromSurface(renderer, textSurface);
    pictures.picture = SDL_CreateTextureFromSurface(renderer, pictureSurface);
    pictures.textPlace = {(540 - textSurface->w) / 2, 200, textSurface->w, textSurface->h};
    pictures.picturePlace = {(540 - pictureSurface->w) / 2, 400, pictureSurface->w, pictureSurface->h};
    SDL_FreeSurface(textSurface);
    SDL_FreeSurface(pictureSurface);
    return pictures.text != nullptr && pictures.picture != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    Pictures pictures;
    BenchWindow window;
    window.name = "domino_minimal";
    window.load = [&pictures](SDL_Renderer* renderer) { return Load(pictures, renderer); };
    window.draw = [&pictures](SDL_Renderer* renderer) {
        SDL_RenderCopy(renderer, pictures.picture, nullptr, &pictures.picturePlace);
        SDL_RenderCopy(renderer, pictures.text, nullptr, &pictures.textPlace);
    };
    window.unload = [&pictures] {
        SDL_DestroyTexture(pictures.text);
        SDL_DestroyTexture(pictures.picture);
        TTF_CloseFont(pictures.font);
        TTF_Quit();
    };
    return window.Run(argc, argv);
}
