#include "engine/render/PngFiles.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

// The library's functions, looked up once. Their types come from the library's own header, so a
// mismatch is a compile error rather than a crash.
struct ImageLibrary {
    void* handle = nullptr;
    decltype(&IMG_Load) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
    std::string error;
};

ImageLibrary Open() {
    ImageLibrary library;
    for (const char* name : {ENGINE_SDL_IMAGE_LIBRARY, "libSDL2_image.so"}) {
        library.handle = SDL_LoadObject(name);
        if (library.handle != nullptr) {
            break;
        }
    }
    if (library.handle == nullptr) {
        library.error = std::string("cannot load SDL_image: ") + SDL_GetError();
        return library;
    }
    library.load = reinterpret_cast<decltype(&IMG_Load)>(SDL_LoadFunction(library.handle, "IMG_Load"));
    library.savePng =
        reinterpret_cast<decltype(&IMG_SavePNG)>(SDL_LoadFunction(library.handle, "IMG_SavePNG"));
    if (library.load == nullptr || library.savePng == nullptr) {
        library.error = std::string("SDL_image lacks its PNG functions: ") + SDL_GetError();
    }
    return library;
}

bool loaded = false;

// Kept for the life of the process: surfaces it made may outlive any one caller.
const ImageLibrary& Library() {
    static const ImageLibrary library = [] {
        loaded = true;
        return Open();
    }();
    return library;
}

}  // namespace

SDL_Surface* PngFiles::Load(const std::string& path, std::string& error) {
    const ImageLibrary& library = Library();
    if (library.load == nullptr) {
        error = library.error;
        return nullptr;
    }
    SDL_Surface* surface = library.load(path.c_str());
    if (surface == nullptr) {
        error = SDL_GetError();  // SDL_image reports through SDL's error
    }
    return surface;
}

bool PngFiles::Save(SDL_Surface* surface, const std::string& path, std::string& error) {
    const ImageLibrary& library = Library();
    if (library.savePng == nullptr) {
        error = library.error;
        return false;
    }
    if (library.savePng(surface, path.c_str()) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool PngFiles::LibraryLoaded() {
    return loaded;
}

}  // namespace Engine
