#include <gtest/gtest.h>

#include "support/GameScreenshotTest.h"
#include "support/ScreenPixels.h"

namespace {

using namespace ScreenPixels;

// The house ads as a player sees them, on real window screenshots in a virtual display.
class AdScreensTest : public GameScreenshotTest {};

TEST_F(AdScreensTest, AnInterstitialBetweenGamesCoversTheWholeWindowWithItsMessageAndCountdown) {
    // A long countdown keeps the first interstitial (after the first game) counting when the run ends.
    const Engine::PixelBuffer shot =
        Shoot("interstitial",
              "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4 --ad-countdown 1000 "
              "--frames 800");
    EXPECT_GT(ShareOf(shot, 0.0, 0.08, 1.0, 0.18, Navy), 0.9) << "the backdrop above the message";
    EXPECT_GT(ShareOf(shot, 0.0, 0.8, 1.0, 1.0, Navy), 0.95) << "the backdrop over the hand and banner";
    EXPECT_GT(ShareOf(shot, 0.15, 0.25, 0.85, 0.62, IvoryNotWhite), 0.7) << "the house message card";
    EXPECT_GT(ShareOf(shot, 0.3, 0.72, 0.7, 0.78, Light), 0.05) << "the countdown under it";
    EXPECT_LT(ShareOf(shot, 0.0, 0.0, 1.0, 1.0, Felt), 0.001) << "nothing of the table shows";
}

TEST_F(AdScreensTest, DuringAMatchTheBannerFillsTheBottomAndTheHandStaysInFullViewAboveIt) {
    const Engine::PixelBuffer shot =
        Shoot("banner", "--autoplay 1 --seed 4 --fixed-dt 0.05 --time-scale 4 --frames 180");
    EXPECT_GT(ShareOf(shot, 0.0, 0.935, 1.0, 1.0, PureWhite), 0.7) << "the white banner band";
    EXPECT_GT(ShareOf(shot, 0.05, 0.76, 0.95, 0.92, IvoryNotWhite), 0.04) << "hand tiles above the band";
    // Left where it sits without a banner, the row would reach down into the band.
    EXPECT_LT(ShareOf(shot, 0.05, 0.895, 0.95, 0.92, IvoryNotWhite), 0.01)
        << "the hand row ends above the band";
    EXPECT_LT(ShareOf(shot, 0.0, 0.935, 1.0, 1.0, IvoryNotWhite), 0.01) << "no tile under the band";
}

}  // namespace
