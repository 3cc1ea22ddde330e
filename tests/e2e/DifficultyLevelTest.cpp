// The computer's level: chosen on the main menu, kept with the settings, shown on the match HUD and
// played by the computer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
