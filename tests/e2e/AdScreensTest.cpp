#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DominoProcess.h"
#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"

namespace {

using Engine::Color;

// The house ads as a player sees them, on real window screenshots in a virtual display.
class AdScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
    }

    Engine::PixelBuffer Shoot(const std::string& name, const std::string& arguments) {
        const std::string path = ::testing::TempDir() + "domino_ads_" + name + ".png";
        const DominoRun run = RunDomino(arguments + " --screenshot " + path);
        EXPECT_EQ(run.status, 0) << run.output;
        Engine::PixelBuffer shot;
        std::string error;
        EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
        return shot;
    }

    static bool Navy(Color c) { return c.r < 0.12f && c.g < 0.18f && c.b > 0.14f && c.b < 0.28f; }
    static bool Ivory(Color c) { return c.r > 0.85f && c.g > 0.82f && c.b > 0.7f && c.b < 0.95f; }
    static bool PureWhite(Color c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; }
    static bool Light(Color c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.8f; }
    static bool Felt(Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.05f; }
};

TEST_F(AdScreensTest, AnInterstitialBetweenGamesCoversTheWholeWindowWithItsMessageAndCountdown) {
    // A long countdown keeps the first interstitial (after the first game) counting when the run ends.
    const Engine::PixelBuffer shot =
        Shoot("interstitial",
              "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4 --ad-countdown 1000 "
              "--frames 800");
    EXPECT_GT(ShareOf(shot, 0.0, 0.08, 1.0, 0.18, Navy), 0.9) << "the backdrop above the message";
    EXPECT_GT(ShareOf(shot, 0.0, 0.8, 1.0, 1.0, Navy), 0.95) << "the backdrop over the hand and banner";
    EXPECT_GT(ShareOf(shot, 0.15, 0.25, 0.85, 0.62, Ivory), 0.7) << "the house message card";
    EXPECT_GT(ShareOf(shot, 0.3, 0.72, 0.7, 0.78, Light), 0.05) << "the countdown under it";
    EXPECT_LT(ShareOf(shot, 0.0, 0.0, 1.0, 1.0, Felt), 0.001) << "nothing of the table shows";
}

TEST_F(AdScreensTest, DuringAMatchTheBannerFillsTheBottomAndTheHandStaysInFullViewAboveIt) {
    const Engine::PixelBuffer shot =
        Shoot("banner", "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4 --frames 180");
    EXPECT_GT(ShareOf(shot, 0.0, 0.935, 1.0, 1.0, PureWhite), 0.7) << "the white banner band";
    EXPECT_GT(ShareOf(shot, 0.05, 0.76, 0.95, 0.92, Ivory), 0.04) << "hand tiles above the band";
    // Left where it sits without a banner, the row would reach down into the band.
    EXPECT_LT(ShareOf(shot, 0.05, 0.895, 0.95, 0.92, Ivory), 0.01) << "the hand row ends above the band";
    EXPECT_LT(ShareOf(shot, 0.0, 0.935, 1.0, 1.0, Ivory), 0.01) << "no tile under the band";
}

}  // namespace
