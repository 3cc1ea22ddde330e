/*
 * Runs the game headless with a screenshot path and checks the exit status with what follows from
 * it: a PNG that loads back in portrait size, or an error message when the directory does not
 * exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/DominoProcess.h"

namespace {

TEST(ScreenshotCommandTest, AHeadlessRunWritesAPortraitPicture) {
    const std::string path = ::testing::TempDir() + "domino_headless_shot.png";
    const DominoRun result = RunDomino("--headless --frames 2 --screenshot " + path);
    ASSERT_EQ(result.status, 0) << result.output;
    Engine::PixelBuffer shot;
    std::string error;
    ASSERT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
    // No size is passed on the command line, so this is the size a headless run takes by itself.
    EXPECT_EQ(shot.Width(), 540);
    EXPECT_EQ(shot.Height(), 960);
}

TEST(ScreenshotCommandTest, AnUnwritablePathGivesOneErrorLineAndAFailingExit) {
    const DominoRun result = RunDomino("--headless --frames 1 --screenshot /nonexistent-directory/shot.png");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("domino: cannot write the screenshot /nonexistent-directory/shot.png"),
              std::string::npos)
        << result.output;
}

}  // namespace
