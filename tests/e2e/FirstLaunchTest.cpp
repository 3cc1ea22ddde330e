/*
 * Starts the built game through RunDomino and judges it from outside, by exit status, printed text
 * and screenshots. The fixture's test chains three runs over one scratch folder: a screenshot, a
 * headless run that answers the dialog, and a second screenshot that must find the answer kept.
 * The boot test needs neither the folder nor a display, since it reads only what a headless run
 * prints.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/DominoProcess.h"
#include "support/ScreenPixels.h"

namespace {

namespace fs = std::filesystem;
using ScreenPixels::Gold;
using ScreenPixels::Orange;

// The application as a player first meets it: a fresh data folder, the real window in a virtual display.
class FirstLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display (scripts/test.sh runs the tests under xvfb-run)";
        }
        // The process id keeps test processes that run at the same time out of each other's
        // folder; the remove clears what an earlier process with the same id may have left.
        home = fs::temp_directory_path() / ("domino-first-launch-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }

    // Runs 40 frames of 0.05 s, so the picture shows the game after two seconds. Every call uses
    // the same data home, which is how a later shot sees what an earlier run stored. The checks
    // are EXPECT because a function that returns a value cannot use ASSERT.
    Engine::PixelBuffer Shoot(const std::string& name) {
        const std::string path = (home / (name + ".png")).string();
        const DominoRun run =
            RunDomino("--frames 40 --fixed-dt 0.05 --screenshot " + path, "XDG_DATA_HOME=" + home.string());
        EXPECT_EQ(run.status, 0) << run.output;
        Engine::PixelBuffer shot;
        std::string error;
        EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
        return shot;
    }

    fs::path home;
};

TEST_F(FirstLaunchTest, TheConsentDialogComesOverTheMenuOnceAndNotAfterItWasAnswered) {
    const Engine::PixelBuffer first = Shoot("first");
    // The boxes below are fractions of the picture: at 540 wide, 0.22 to 0.38 covers columns 118
    // to 204.
    ASSERT_EQ(first.Width(), 540);
    EXPECT_GT(ShareOf(first, 0.22, 0.64, 0.38, 0.67, Gold), 0.5) << "Accept";
    EXPECT_GT(ShareOf(first, 0.62, 0.64, 0.78, 0.67, Gold), 0.5) << "Refuse, as large and as plain as Accept";
    EXPECT_GT(ShareOf(first, 0.25, 0.3, 0.75, 0.34, Gold), 0.1) << "the dialog's title";

    // The bot answers the way a person does, by tapping Accept, and the answer is kept in the data folder.
    const DominoRun answer = RunDomino("--headless --data-dir " + (home / "domino").string() +
                                       " --autoplay 1 --fixed-dt 0.05 --frames 80");
    ASSERT_EQ(answer.status, 0) << answer.output;
    EXPECT_NE(answer.output.find("Max User Consent: True"), std::string::npos) << answer.output;

    const Engine::PixelBuffer second = Shoot("second");
    // Two seconds in, the banner has come and the menu's Play button stands above it.
    EXPECT_GT(ShareOf(second, 0.3, 0.58, 0.7, 0.63, Orange), 0.5) << "the menu, with no dialog over it";
    // The same box that held more than a tenth of gold in the first shot; 0.02 leaves room for a
    // few stray pixels.
    EXPECT_LT(ShareOf(second, 0.25, 0.3, 0.75, 0.34, Gold), 0.02) << "no dialog title";
}

TEST(BootCommandTest, TheHeadlessBotPassesConsentAndPlaysItsMatchesThroughTheBoot) {
    const DominoRun run = RunDomino("--headless --autoplay 2 --seed 4 --fixed-dt 0.05");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Show first Layer"), std::string::npos) << "the dialog was asked for";
    EXPECT_NE(run.output.find("Max User Consent: True"), std::string::npos) << "and answered by a tap";
    // The leading newline makes the report start a line, so the same words inside another line do
    // not count.
    EXPECT_NE(run.output.find("\nmatch 1: "), std::string::npos);
    EXPECT_NE(run.output.find("\nmatch 2: "), std::string::npos);
    EXPECT_NE(run.output.find("\nautoplay: 2 matches"), std::string::npos);
}

}  // namespace
