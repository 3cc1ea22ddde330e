#include "engine/render/PngFiles.h"

namespace Engine {
namespace {
constexpr const char* kUnavailable = "the browser build reads and writes no PNG files";
}  // namespace

// The page's pictures are drawn by the game and its screenshots are the browser's: SDL_image is not
// part of this build.
SDL_Surface* PngFiles::Load(const std::string& /*path*/, std::string& error) {
    error = kUnavailable;
    return nullptr;
}

bool PngFiles::Save(SDL_Surface* /*surface*/, const std::string& /*path*/, std::string& error) {
    error = kUnavailable;
    return false;
}

bool PngFiles::LibraryLoaded() {
    return false;
}

}  // namespace Engine
