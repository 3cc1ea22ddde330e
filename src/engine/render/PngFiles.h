#pragma once

#include <string>

struct SDL_Surface;

namespace Engine {

// Reads and writes PNG files through SDL_image. The library (and the codecs it brings: PNG, JPEG,
// TIFF, WebP) is loaded the first time a picture is read or written, not when the game starts: the
// game draws its own pictures and writes a PNG only for a screenshot.
class PngFiles {
public:
    // The picture in the file, or null with a reason in `error`. The caller frees the surface.
    static SDL_Surface* Load(const std::string& path, std::string& error);
    // False with a reason in `error` when the file cannot be written.
    static bool Save(SDL_Surface* surface, const std::string& path, std::string& error);
    // Whether SDL_image has been loaded into the process.
    static bool LibraryLoaded();
};

}  // namespace Engine
