#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"

// Runs the built game in a window of the virtual display and reads back the screenshot it takes, as
// a player would see the screen. Skipped without a display (scripts/test.sh runs the tests under
// xvfb-run).
class GameScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Runs the game with `arguments` and returns its last frame; `name` keeps the picture apart from
    // the other tests' pictures.
    Engine::PixelBuffer Shoot(const std::string& name, const std::string& arguments);
};
