#pragma once

#include <gtest/gtest.h>

#include "support/GameSceneFixture.h"

// A match dealt in a real 540 x 960 window under the virtual display, ready for the human's first
// move; the test is skipped where there is no display.
class WindowedMatchFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        if (!OpenWindow(540, 960)) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        LoadScene();
        StartMatch();
    }
};
