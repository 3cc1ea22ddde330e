// The rules and the target: chosen on the main menu, kept with the settings, shown on the menu and on
// the match HUD, and played by the match; where moves score nothing the line above the hand counts the
// pips in hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "domino/controller/DominoController.h"
#include "domino/controller/MatchOptions.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "support/GameSceneFixture.h"
#include "support/ScreenBox.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using VornTemplates::Domino::Model::Owner;
using VornTemplates::Domino::Model::Variant;

// Tests here start with no stored settings, so the first menu they load shows the defaults that
// the later taps are counted from.
class MatchOptionsMenuTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        preferencesFile = PrivatePreferencesFile();
        // This has to come before LoadScene, or choices left by an earlier run could show on the
        // menu.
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

TEST_F(MatchOptionsMenuTest, TheMenuStepsRulesAndTargetAndANewStartOfTheGameKeepsThem) {
    LoadScene();
    EXPECT_EQ(TextOf("Rules"), "Rules: All Fives");
    EXPECT_EQ(TextOf("Target"), "Target: 100");
    EXPECT_EQ(TextOf("RulesName"), "All Fives");
    // Each row is what the menu reads after one more tap on Rules, so the order of rows matters.
    // The last tap changes the target as well, from 100 to 61.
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
    // From 61 the first tap gives 50 and the second 100. Ending on 100 matters: it differs from
    // the 61 that came with these rules, so after the restart it can only be the player's own
    // choice that was kept.
    Tap(Engine::Node::Find("Target"));
    EXPECT_EQ(TextOf("Target"), "Target: 50");
    Tap(Engine::Node::Find("Target"));
    EXPECT_EQ(TextOf("Target"), "Target: 100");

    RestartGame();
    EXPECT_EQ(TextOf("Rules"), "Rules: Fives-and-Threes");
    EXPECT_EQ(TextOf("Target"), "Target: 100");
    StartMatch();
    EXPECT_EQ(TextOf("HudRules"), "Fives-and-Threes to 100");
    // The HUD line is only text; these two checks show that the match itself plays by the chosen
    // rules and target.
    EXPECT_EQ(Match()->MatchModel().GameRules().variant, Variant::FivesAndThrees);
    EXPECT_EQ(Match()->MatchModel().Target(), 100);
}

TEST_F(MatchOptionsMenuTest, InAWindowADrawMatchShowsItsRulesAndThePipsInHand) {
    if (!OpenWindow(540, 960)) {
        GTEST_SKIP() << "no display";
    }
    LoadScene();
    // One tap is enough, because the menu starts at All Fives and Draw comes next.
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
        // Both halves of a tile count: a hand of 6|3 and 1|2 would give 9 + 3 = 12.
        pips += tile->Model.UpValue + tile->Model.DownValue;
    }
    // Gives the HUD some frames to write the line before it is read.
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(TextOf("OpenEnds"), "Pips in hand " + std::to_string(pips));
    EXPECT_TRUE(Engine::Node::Find("OpenEnds")->ActiveInHierarchy());
    Shoot("draw_hud");
}

}  // namespace
