/*
 * Checks how far apart interstitials come over whole matches. PlayWith loads the content and
 * settings, starts the game scene, lets the bot play while a listener notes the game time of each
 * ad, and returns those times; the tests then compare them with the adsTimer they chose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoplayBot.h"
#include "domino/controller/ContentLoader.h"
#include "domino/view/art/GameArt.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "integration/AppSettings.h"
#include "integration/AppSettingsLoader.h"
#include "scenes/GameScene.h"
#include "scenes/ServiceObjects.h"
#include "support/GameFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;

// Whole matches played by the bot on a manual clock against the house ads, with the shipped ad units
// and a chosen adsTimer; every interstitial that comes up is noted with the game time it came at.
class AdPacingTest : public GameFixture {
protected:
    static constexpr double kFrame = 0.05;
    static constexpr int kMatches = 2;

    std::vector<double> PlayWith(int adsTimer) {
        auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        // These are EXPECT checks because a fatal ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(loaded.Ok()) << loaded.Error();
        const auto shipped =
            AppSettingsLoader::Load(std::string(DOMINO_TEST_ASSET_DIR) + "/" + AppSettingsLoader::kFile);
        EXPECT_TRUE(shipped.Ok()) << shipped.Error();
        AppSettings settings = shipped.Value();
        settings.adsTimer = adsTimer;
        // The settings are in place before the scene is registered and loaded, so play starts with
        // the chosen adsTimer.
        Scenes::ServiceObjects::CreateSettings(settings);
        VornTemplates::Domino::View::GameArt::Register(1);
        Scenes::GameScene::Register(loaded.Value());
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
        std::vector<double> shownAt;
        Engine::HouseAdNetwork::Current().Events().OnInterstitialDisplayed.Add(
            [&shownAt](const std::string&, const Engine::AdInfo&) {
                shownAt.push_back(Engine::Time::GameTime());
            });
        auto* bot = Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(kMatches);
        // The cap stops a bot that never finishes: 400000 frames of 0.05 s are 20000 s of game
        // time.
        for (int frame = 0; frame < 400000 && !bot->Finished(); ++frame) {
            StepFrame(kFrame);
        }
        EXPECT_TRUE(bot->Finished());
        EXPECT_EQ(bot->Result().interstitials, static_cast<int>(shownAt.size())) << "the bot counts them all";
        deals = bot->Result().games;
        return shownAt;
    }

    int deals = 0;
};

TEST_F(AdPacingTest, NoTwoInterstitialsComeCloserThanAdsTimerSecondsOfPlay) {
    const std::vector<double> shownAt = PlayWith(45);
    ASSERT_GE(shownAt.size(), 2u) << "matches long enough to see the pacing";
    // Each match's first deal is left out. With 12 deals in 2 matches, 10 remain, and fewer than
    // 10 ads may come.
    EXPECT_LT(static_cast<int>(shownAt.size()), deals - kMatches) << "not one before every deal";
    for (std::size_t i = 1; i < shownAt.size(); ++i) {
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 45.0) << "interstitials " << i << " and " << i + 1;
    }
}

TEST_F(AdPacingTest, AnAdsTimerOfADayShowsNoInterstitialAtAnyDeal) {
    // A day is 86400 s, far beyond the 20000 s the loop can play, so the interval cannot run out.
    EXPECT_TRUE(PlayWith(86400).empty());
}

}  // namespace
