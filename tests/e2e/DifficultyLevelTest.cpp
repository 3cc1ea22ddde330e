// The match options: the computer's level, the rules and the target, chosen on the main menu, kept with
// the settings, shown on the menu and the match HUD and played by the match. Where moves score nothing
// the line above the hand counts the pips in hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "AutoplayBot.h"
#include "domino/controller/AIController.h"
#include "domino/controller/DifficultySetting.h"
#include "domino/controller/DominoController.h"
#include "domino/controller/MatchOptions.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using VornTemplates::Domino::Model::Difficulty;
using VornTemplates::Domino::Model::Owner;
using VornTemplates::Domino::Model::Variant;

class DifficultyLevelTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        // Without a stored file the level falls back to Normal, which the tests take as their
        // starting point.
        std::filesystem::remove(preferencesFile);
    }

    // Missing nodes and labels come back as text in brackets, so a failed comparison tells which
    // was absent instead of crashing.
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
    // TextOf reads a label whether or not it is visible, so visibility is checked separately.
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
    int framesThatThought = 0;
    const std::int64_t talliedBefore = Controller::AIController::Thinking().frames;
    bool hudShown = false;
    for (int frame = 0; frame < 200000 && !bot->Finished(); ++frame) {
        StepFrame(kFrame);
        const std::int64_t now = computer->ExpertPlayoutsSoFar();
        if (now > last || (now > 0 && now < last)) {
            ++framesThatThought;
        }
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
    // The benchmark's count of thinking frames is the frames in which the games played out grew.
    EXPECT_EQ(Controller::AIController::Thinking().frames - talliedBefore, framesThatThought);
}

// The rules and the target are chosen as the level is.
using MatchOptionsMenuTest = DifficultyLevelTest;

TEST_F(MatchOptionsMenuTest, TheMenuStepsRulesAndTargetAndANewStartOfTheGameKeepsThem) {
    LoadScene();
    EXPECT_EQ(TextOf("Rules"), "Rules: All Fives");
    EXPECT_EQ(TextOf("Target"), "Target: 100");
    EXPECT_EQ(TextOf("RulesName"), "All Fives");
    const char* steps[][3] = {
        {"Rules: Draw", "Target: 100", "Draw"},
        {"Rules: Block", "Target: 100", "Block"},
        {"Rules: Fives-and-Threes", "Target: 61", "Fives-and-Threes"},
    };
    for (const auto& step : steps) {
        Tap(Engine::Node::Find("Rules"));
        EXPECT_EQ(TextOf("Rules"), step[0]);
        EXPECT_EQ(TextOf("Target"), step[1]);
        EXPECT_EQ(TextOf("RulesName"), step[2]);
    }
    Tap(Engine::Node::Find("Target"));
    EXPECT_EQ(TextOf("Target"), "Target: 50");
    Tap(Engine::Node::Find("Target"));
    EXPECT_EQ(TextOf("Target"), "Target: 100");

    RestartGame();
    EXPECT_EQ(TextOf("Rules"), "Rules: Fives-and-Threes");
    EXPECT_EQ(TextOf("Target"), "Target: 100");
    StartMatch();
    EXPECT_EQ(TextOf("HudRules"), "Fives-and-Threes to 100");
    EXPECT_EQ(Match()->MatchModel().GameRules().variant, Variant::FivesAndThrees);
    EXPECT_EQ(Match()->MatchModel().Target(), 100);
}

TEST_F(MatchOptionsMenuTest, InAWindowADrawMatchShowsItsRulesAndThePipsInHand) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    Tap(Engine::Node::Find("Rules"));
    EXPECT_EQ(TextOf("Rules"), "Rules: Draw");
    StartMatch();
    const Engine::Node* hudRules = Engine::Node::Find("HudRules");
    ASSERT_NE(hudRules, nullptr);
    EXPECT_EQ(TextOf("HudRules"), "Draw to 100");
    EXPECT_TRUE(hudRules->ActiveInHierarchy());
    EXPECT_TRUE(InsideWindow(BoxOnScreen(hudRules))) << BoxOnScreen(hudRules);
    // The pips of the hand the player sees, added up here.
    int pips = 0;
    for (const Controller::DominoTileWorld* tile : Match()->tilesCollections.GetPlayerDeck(Owner::Player1)) {
        pips += tile->Model.UpValue + tile->Model.DownValue;
    }
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(TextOf("OpenEnds"), "Pips in hand " + std::to_string(pips));
    EXPECT_TRUE(Engine::Node::Find("OpenEnds")->ActiveInHierarchy());
    Shoot("draw_hud");
}

// The fourth how-to-play page tells the other games; its dot sits with the others, centred under the
// pages.
TEST_F(MatchOptionsMenuTest, InAWindowTheLastHowToPlayPageTellsTheOtherGames) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    Tap(Engine::Node::Find("HowToPlay"));
    for (int i = 0; i < 3; ++i) {
        Tap(Engine::Node::Find("Next"));
    }
    StepSeconds(0.5, kFrame);
    const Engine::Node* pages = Engine::Node::Find("Pages");
    ASSERT_NE(pages, nullptr);
    const Engine::Node* shown = nullptr;
    for (const Engine::Node* page : pages->Children()) {
        if (page->ActiveInHierarchy()) {
            shown = page;
        }
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FindChild("Title")->GetComponent<Engine::Text>()->GetText(), "Other rules");
    EXPECT_TRUE(InsideWindow(BoxOnScreen(shown->FindChild("Title"))));
    const ScreenBox first = BoxOnScreen(Engine::Node::Find("Dot0"));
    const ScreenBox last = BoxOnScreen(Engine::Node::Find("Dot3"));
    const ScreenBox panel = BoxOnScreen(Engine::Node::Find("HowToPlay"));
    EXPECT_NEAR((first.left + last.right) * 0.5f, (panel.left + panel.right) * 0.5f, 2.0f);
    Shoot("how_to_play_other_rules");
}

}  // namespace
