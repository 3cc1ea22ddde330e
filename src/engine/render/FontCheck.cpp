#include "engine/render/FontCheck.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {
constexpr int kSamplePixels = 32;
constexpr const char* kSample = "Accept Refuse 0123456789";

// Whether any pixel of a drawn sample is not fully transparent.
bool HasInk(SDL_Surface* sample) {
    if (SDL_LockSurface(sample) != 0) {
        return false;
    }
    bool inked = false;
    const auto* pixels = static_cast<const std::uint8_t*>(sample->pixels);
    for (int y = 0; y < sample->h && !inked; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<std::ptrdiff_t>(y) * static_cast<std::ptrdiff_t>(sample->pitch));
        for (int x = 0; x < sample->w && !inked; ++x) {
            inked = (row[x] & sample->format->Amask) != 0;
        }
    }
    SDL_UnlockSurface(sample);
    return inked;
}

}  // namespace

std::optional<std::string> FontCheck::Problem(const std::string& path) {
    // What is at the path, named as the data files are named: a folder or a pipe is no font (and a pipe
    // would hold the open for ever). Only the type and size are asked: the text library reads the file.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    switch (status.type()) {
        case std::filesystem::file_type::regular:
            break;
        case std::filesystem::file_type::not_found:
            return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))
                       ? "is a link to a file that does not exist"
                       : "file not found";
        case std::filesystem::file_type::directory:
            return "is a directory, not a file";
        case std::filesystem::file_type::fifo:
            return "is a named pipe (FIFO), not a file";
        default:
            return ec ? "cannot be read: " + ec.message() : "is a device or socket, not a file";
    }
    if (std::filesystem::file_size(path, ec) == 0 || ec) {
        return "is empty";
    }
    const bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) {
        return std::string("the text library failed to start: ") + TTF_GetError();
    }
    std::optional<std::string> problem;
    TTF_Font* font = TTF_OpenFont(path.c_str(), kSamplePixels);
    if (font == nullptr) {
        problem = std::string("is not a font the text library can open: ") + TTF_GetError();
    } else {
        // A cut-short file can open and still lack its glyphs: the sample must draw, and draw something.
        SDL_Surface* sample = TTF_RenderUTF8_Blended(font, kSample, SDL_Color{255, 255, 255, 255});
        if (sample == nullptr) {
            problem = std::string("cannot draw text: ") + TTF_GetError();
        } else {
            const bool inked = HasInk(sample);
            SDL_FreeSurface(sample);
            if (!inked) {
                problem = "draws no letters";
            }
        }
        TTF_CloseFont(font);
    }
    if (started) {
        TTF_Quit();
    }
    return problem;
}

}  // namespace Engine
