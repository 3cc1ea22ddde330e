/*
 * Runs the built game as a separate process for one picture, then checks its exit status and
 * decodes the PNG it wrote.
 */
#include "support/GameScreenshotTest.h"

#include <cstdlib>

#include "support/DominoProcess.h"
#include "support/TestTempPath.h"

void GameScreenshotTest::SetUp() {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
    }
}

Engine::PixelBuffer GameScreenshotTest::Shoot(const std::string& name, const std::string& arguments) {
    const std::string path = TestTempPath(name + ".png");
    const DominoRun run = RunDomino(arguments + " --screenshot " + path);
    // A non-zero exit is recorded with the game's output, and loading the picture is still tried.
    EXPECT_EQ(run.status, 0) << run.output;
    Engine::PixelBuffer shot;
    std::string error;
    EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
    return shot;
}
