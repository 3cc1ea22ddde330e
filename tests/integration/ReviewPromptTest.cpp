/*
 * Replays launches on chosen days to check when the review question appears, how each answer ends
 * it and what is saved. Launch rebuilds the game each time while the save, the set clock and the
 * list of opened pages carry over, so a test is a sequence of launches with clock advances between
 * them. The question depends on two saved values, the day of the year of the first launch and a
 * flag that it has been asked.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/platform/WallClock.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "integration/ManagerReview.h"
#include "integration/ManagerSave.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "scenes/ServiceObjects.h"
#include "support/KeyPresses.h"
#include "support/LaunchFixture.h"

namespace {

using Engine::Node;
using Engine::WallClock;

constexpr std::int64_t kDay = 86400;

// Launches of the game on chosen days, each with the review bookkeeping the start-up does: the first
// launch records its day, every later one asks a second after the game is on screen.
class ReviewPromptTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        settings.urlReview = "https://example.org/rate-domino";
        // Mid-afternoon keeps the few seconds that a launch takes well away from a change of day,
        // so only Advance moves the date.
        WallClock::Set(WallClock::UtcSecondsOf(2026, 3, 10) + 15 * 3600);
    }

    void Launch() {
        Relaunch();
        Scenes::GameResources::Register(960);
        Scenes::ServiceObjects::CreateSettings(settings);
        Scenes::ServiceObjects::CreateReview();
        Scenes::GameScene::Register(content);
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
        // Read before the flag is written below; the other way round, the first launch would pass
        // for a later one and ask at once.
        const bool wasCookie = ManagerSave::GetBool("cookie", false);
        if (!wasCookie) {
            ManagerSave::SetBool("cookie", true, true);
        }
        ManagerReview::Init();
        if (wasCookie) {
            StepSeconds(1.0, kFrame);
            ManagerReview::TryCallReview();
        }
        StepSeconds(0.5, kFrame);
    }

    // A button of the question's window.
    Node* Button(const char* name) const {
        return ManagerReview::Instance()->menuReview->FindChild(std::string("Window/") + name);
    }
};

TEST_F(ReviewPromptTest, TheQuestionComesOnceOnALaterDayAndNeverAgain) {
    Launch();
    EXPECT_FALSE(ReviewShown()) << "first launch";
    // The day of the year, counted from 1: 31 for January, 28 for February and 10 for March make
    // 69.
    EXPECT_EQ(ManagerSave::GetInt("reviewDate", 0), 69);

    Launch();
    EXPECT_FALSE(ReviewShown()) << "same day";

    WallClock::Advance(kDay);
    Launch();
    ASSERT_TRUE(ReviewShown()) << "the next day";
    EXPECT_NE(StoredSaveString().find("review::t"), std::string::npos) << "saved before the player answers";

    // The player sees it: the panel's buttons are drawn where the taps land.
    const std::string path = ::testing::TempDir() + "domino_review_" + std::to_string(::getpid()) + ".png";
    std::string error;
    ASSERT_TRUE(Engine::SdlRenderBackend::RenderToPng(runtime->Extension<Engine::RenderSystem>().BuildFrame(),
                                                      path, error))
        << error;
    Engine::PixelBuffer shot;
    ASSERT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
    const Engine::Vector2 yes = ScreenOf(ManagerReview::Instance()->menuReview->FindChild("Window/Yes"));
    int orange = 0;
    int total = 0;
    for (int dy = -20; dy <= 20; dy += 2) {
        for (int dx = -70; dx <= 70; dx += 2) {
            // ScreenOf counts y up from the bottom while image rows run down from the top, hence
            // the flip: in a picture 960 high, a y of 300 is row 659.
            const Engine::Color c =
                shot.Get(static_cast<int>(yes.x) + dx, shot.Height() - 1 - static_cast<int>(yes.y) + dy);
            orange += (c.r > 0.8f && c.g > 0.5f && c.g < 0.75f && c.b < 0.4f) ? 1 : 0;
            ++total;
        }
    }
    // The grid has 21 rows of 71 samples, 1491 in all, so at least 746 must be orange. Asking for
    // just over half leaves room for the button's label.
    EXPECT_GT(orange, total / 2) << "the orange Rate button";

    Tap(Button("No"));
    EXPECT_FALSE(ReviewShown());
    EXPECT_TRUE(opened.empty());

    WallClock::Advance(kDay);
    Launch();
    EXPECT_FALSE(ReviewShown()) << "never again";
}

TEST_F(ReviewPromptTest, EscapeAnswersNotNow) {
    Launch();
    WallClock::Advance(kDay);
    Launch();
    ASSERT_TRUE(ReviewShown());
    KeyPresses keys(*runtime);
    keys.Tap(Engine::KeyCode::Escape);
    StepSeconds(0.5, kFrame);
    EXPECT_FALSE(ReviewShown()) << "as Not now";
    EXPECT_TRUE(opened.empty()) << "no review page";
}

TEST_F(ReviewPromptTest, AYearLaterOnTheSameDayOfTheYearDoesNotAsk) {
    Launch();
    // 365 days on, the day of the year is 69 again because no leap day lies between, so it equals
    // the stored one. One more day makes it 70, and the question comes.
    WallClock::Advance(365 * kDay);
    Launch();
    EXPECT_FALSE(ReviewShown()) << "only the day of the year is compared";
    WallClock::Advance(kDay);
    Launch();
    EXPECT_TRUE(ReviewShown());
}

TEST_F(ReviewPromptTest, AYesOpensTheReviewPageAndWithoutOneNothingClaimsToHaveShown) {
    Launch();
    WallClock::Advance(kDay);
    Launch();
    ASSERT_TRUE(ReviewShown());
    Tap(Button("Yes"));
    EXPECT_FALSE(ReviewShown());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rate-domino"});
    EXPECT_FALSE(ManagerReview::Instance()->_playReviewInfo.has_value());

    // Launch hands the settings over anew, so the cleared page takes effect with the next one.
    settings.urlReview.clear();
    Launch();
    // Called directly, since the question was already asked and saved, and TryCallReview would not
    // ask again.
    ManagerReview::Instance()->CallReview();
    StepFrames(3, kFrame);
    // The list carries over from the earlier launch, so the one entry is the page opened by Yes.
    EXPECT_EQ(opened.size(), 1u) << "no review page, nothing opened";
    EXPECT_TRUE(LogContains("ManagerReview: review flow unavailable"));
}

}  // namespace
