#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/render/PngFiles.h"

namespace {

// The libraries the game asks the loader for when it starts, as the loader reports them.
std::string StartLibraries() {
    const std::string command = std::string("ldd '") + DOMINO_BINARY_DIR + "/app/domino' 2>&1";
    std::string listed;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            listed += buffer;
        }
        pclose(pipe);
    }
    return listed;
}

// SDL_image and its codecs cost start-up time and memory and serve only screenshots.
TEST(StartLibrariesTest, TheImageLibraryIsNotLoadedAtStartButWhenAPictureIsRead) {
    const std::string listed = StartLibraries();
    if (listed.find("libSDL2-2.0") == std::string::npos) {
        GTEST_SKIP() << "ldd does not list the game's libraries here: " << listed;
    }
    EXPECT_EQ(listed.find("SDL2_image"), std::string::npos) << listed;

    Engine::PixelBuffer picture;
    std::string error;
    EXPECT_FALSE(Engine::PixelBuffer::LoadPng("/nonexistent-directory/none.png", picture, error));
    EXPECT_TRUE(Engine::PngFiles::LibraryLoaded());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("cannot load SDL_image"), std::string::npos) << error;
}

// Curl and OpenSSL serve only the reward partner and remote settings: they come with a module loaded
// once a request goes out, never with the game itself.
TEST(StartLibrariesTest, CurlAndOpenSslAreNotLinkedIntoTheGame) {
    const std::string listed = StartLibraries();
    if (listed.find("libSDL2-2.0") == std::string::npos) {
        GTEST_SKIP() << "ldd does not list the game's libraries here: " << listed;
    }
    for (const char* library : {"libcurl", "libssl", "libcrypto"}) {
        EXPECT_EQ(listed.find(library), std::string::npos) << library << " in " << listed;
    }
}

}  // namespace
