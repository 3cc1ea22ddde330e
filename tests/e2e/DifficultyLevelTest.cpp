// The computer's level: chosen on the main menu, kept with the settings, shown on the match HUD and
// played by the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "AutoplayBot.h"
#include "domino/controller/AIController.h"
#include "domino/controller/DifficultySetting.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using VornTemplates::Domino::Model::Difficulty;

class DifficultyLevelTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        std::filesystem::remove(preferencesFile);
    }

    static std::string TextOf(const char* name) {
        const Engine::Node* node = Engine::Node::Find(name);
        if (node == nullptr) {
            return "(no " + std::string(name) + ")";
        }
        const auto* text = node->GetComponentInChildren<Engine::Text>();
        return text != nullptr ? text->GetText() : "(no text)";
    }
};

TEST_F(DifficultyLevelTest, TheMenuStepsTheLevelAndANewStartOfTheGameKeepsIt) {
    LoadScene();
    EXPECT_EQ(TextOf("Level"), "Level: Normal");
    Tap(Engine::Node::Find("Level"));
    EXPECT_EQ(TextOf("Level"), "Level: Hard");
    Tap(Engine::Node::Find("Level"));
    EXPECT_EQ(TextOf("Level"), "Level: Expert");
    Tap(Engine::Node::Find("Level"));
    EXPECT_EQ(TextOf("Level"), "Level: Easy");
    EXPECT_EQ(Controller::DifficultySetting::Load(), Difficulty::Easy);

    RestartGame();
    EXPECT_EQ(TextOf("Level"), "Level: Easy");
    StartMatch();
    EXPECT_EQ(TextOf("HudLevel"), "Level: Easy");
}

TEST_F(DifficultyLevelTest, InAWindowTheLevelChosenOnTheMenuIsOnTheMatchHud) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    Tap(Engine::Node::Find("Level"));
    EXPECT_EQ(TextOf("Level"), "Level: Hard");
    StartMatch();
    EXPECT_EQ(TextOf("HudLevel"), "Level: Hard");
    EXPECT_TRUE(Engine::Node::Find("HudLevel")->ActiveInHierarchy());
    Shoot("level_hud");
}

TEST_F(DifficultyLevelTest, TheSettingsStepTheSameLevelInTheMenuAndInAMatch) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    Tap(Engine::Node::Find("Settings"));
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(TextOf("SettingsLevel"), "Level: Normal");
    Tap(Engine::Node::Find("SettingsLevel"));
    EXPECT_EQ(TextOf("SettingsLevel"), "Level: Hard");
    Shoot("level_settings_menu");
    Tap(PopupButton(OpenPopup(), "Close"));
    EXPECT_EQ(TextOf("Level"), "Level: Hard");

    StartMatch();
    Tap(Engine::Node::Find("MenuButton"));
    ASSERT_NE(OpenPopup(), nullptr);
    Tap(Engine::Node::Find("SettingsLevel"));
    EXPECT_EQ(TextOf("HudLevel"), "Level: Expert");
    Tap(Engine::Node::Find("SettingsLevel"));
    EXPECT_EQ(TextOf("HudLevel"), "Level: Easy");
    EXPECT_EQ(Controller::DifficultySetting::Load(), Difficulty::Easy);
    Shoot("level_settings_game");
}

// The Expert, chosen like any level, thinks during its pause in slices, frame after frame, and plays a
// whole match.
TEST_F(DifficultyLevelTest, InAWindowTheExpertThinksFrameByFrameThroughAWholeMatch) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    for (int tap = 0; tap < 3 && TextOf("Level") != "Level: Expert"; ++tap) {
        Tap(Engine::Node::Find("Level"));
    }
    ASSERT_EQ(TextOf("Level"), "Level: Expert");
    ASSERT_EQ(Controller::DifficultySetting::Load(), Difficulty::Expert);
    auto* computer = Engine::Node::Find("GameServices")->GetComponent<Controller::AIController>();
    ASSERT_NE(computer, nullptr);

    auto* bot = Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(1);
    Difficulty playedAt = Difficulty::Easy;
    bot->onMatch = [&playedAt](int, const Controller::MatchSummary& match) { playedAt = match.level; };
    // Each thought: the frames in which it grew, and the games it played out in all.
    int thoughts = 0;
    int thoughtsOverSeveralFrames = 0;
    int framesThisThought = 0;
    std::int64_t mostPlayouts = 0;
    std::int64_t last = 0;
    bool hudShown = false;
    for (int frame = 0; frame < 200000 && !bot->Finished(); ++frame) {
        StepFrame(kFrame);
        const std::int64_t now = computer->ExpertPlayoutsSoFar();
        if (now > last) {
            framesThisThought += 1;
            mostPlayouts = std::max(mostPlayouts, now);
        } else if (now < last) {
            ++thoughts;
            thoughtsOverSeveralFrames += framesThisThought >= 2 ? 1 : 0;
            framesThisThought = now > 0 ? 1 : 0;
        }
        last = now;
        hudShown = hudShown || TextOf("HudLevel") == "Level: Expert";
    }
    ASSERT_TRUE(bot->Finished());
    EXPECT_EQ(bot->Result().matches, 1);
    EXPECT_EQ(playedAt, Difficulty::Expert) << "the match counts at the Expert's level";
    EXPECT_TRUE(hudShown);
    EXPECT_GT(thoughts, 5) << "the Expert thought about its moves";
    EXPECT_GT(thoughtsOverSeveralFrames, 0) << "a thought is spread over frames, not done in one";
    EXPECT_LE(mostPlayouts, content.Settings.ExpertPlayouts + 32) << "one round over the budget at most";
}

}  // namespace
