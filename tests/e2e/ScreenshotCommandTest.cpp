#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunDomino(const std::string& arguments) {
    const std::string command = std::string(DOMINO_BINARY_DIR) + "/app/domino " + arguments + " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        result.output += buffer.data();
    }
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

TEST(ScreenshotCommandTest, AHeadlessRunWritesAPortraitPicture) {
    const std::string path = ::testing::TempDir() + "domino_headless_shot.png";
    const Result result = RunDomino("--headless --frames 2 --screenshot " + path);
    ASSERT_EQ(result.status, 0) << result.output;
    Engine::PixelBuffer shot;
    std::string error;
    ASSERT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
}

TEST(ScreenshotCommandTest, AnUnwritablePathGivesOneErrorLineAndAFailingExit) {
    const Result result = RunDomino("--headless --frames 1 --screenshot /nonexistent-directory/shot.png");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("domino: cannot write the screenshot /nonexistent-directory/shot.png"),
              std::string::npos)
        << result.output;
}

}  // namespace
