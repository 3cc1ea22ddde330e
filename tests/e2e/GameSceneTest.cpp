/*
 * Builds the complete game scene inside the test process and drives it frame by frame, either with
 * simulated taps or with AutoplayBot. Taps go from a node's world position through the main view
 * to a screen point and into the EventSystem, so they take the route of real input. Results are
 * read back from the scene's nodes, from the services in DependencyCache and from the bot's
 * callback and totals. Time moves only when a test steps it, so each action has to be followed by
 * enough frames for its animations.
 */
#include <gtest/gtest.h>

#include "AutoplayBot.h"
#include "domino/controller/ContentLoader.h"
#include "domino/controller/DependencyCache.h"
#include "domino/controller/DominoController.h"
#include "domino/view/art/GameArt.h"
#include "domino/view/game/DominoTileView.h"
#include "domino/view/game/TilesCollectionsView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/popup/PopupView.h"
#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "scenes/GameScene.h"
#include "support/GameFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;

// The whole game scene, built from the shipped data, played by the bot on a manual clock.
class GameSceneTest : public GameFixture {
protected:
    static constexpr double kFrame = 0.05;

    // The order matters: the base fixture comes first because the runtime is used here, then the
    // content, then the scene's registration, since Load finds the scene by name. A failed load
    // ends SetUp at the ASSERT, and GoogleTest then skips the test body.
    void SetUp() override {
        GameFixture::SetUp();
        auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        content = loaded.Value();
        VornTemplates::Domino::View::GameArt::Register(1);
        Scenes::GameScene::Register(content);
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
    }

    Engine::Vector3 Screen(const Engine::Node* node) {
        return runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(node->Position());
    }

    // A press and release on a node, the way a finger taps it; then the frames for its animations.
    void Tap(const Engine::Node* node) {
        // The point is worked out once, before the press, so the release lands on the same spot
        // even if the node moves or scales during the frame between. The 1.5 s afterwards are 30
        // frames of kFrame.
        const Engine::Vector3 at = Screen(node);
        Engine::EventSystem::Current().PointerDown({at.x, at.y});
        StepFrame(kFrame);
        Engine::EventSystem::Current().PointerUp({at.x, at.y});
        StepSeconds(1.5, kFrame);
    }

    // Looks at root nodes only and returns the first popup that is both active and opened, or null
    // if there is none. With two open at once the order of the roots decides, so callers check the
    // title.
    static View::PopupView* OpenPopup() {
        for (const auto& root : Engine::Runtime::Current().Roots()) {
            auto* popup = root->GetComponent<View::PopupView>();
            if (popup != nullptr && root->ActiveInHierarchy() && popup->IsOpened()) {
                return popup;
            }
        }
        return nullptr;
    }

    // Inactive slots are passed over, so a label held by a hidden button is not taken for one the
    // player could press. Returns null when no visible button has exactly this text.
    static const Engine::Node* Button(View::PopupView* popup, const std::string& label) {
        for (View::AnimatedButtonView* slot : popup->_buttons) {
            if (slot->GetNode()->ActiveInHierarchy() && slot->_text->GetText() == label) {
                return slot->GetNode();
            }
        }
        return nullptr;
    }

    Controller::GameContent content;
};

TEST_F(GameSceneTest, EveryServiceIsRegisteredOnceTheSceneIsBuilt) {
    using Cache = Controller::DependencyCache;
    // EXPECT rather than ASSERT, so that one run names every service that is missing.
    EXPECT_NE(Cache::TurnView(), nullptr);
    EXPECT_NE(Cache::Player2ViewInfo(), nullptr);
    EXPECT_NE(Cache::AiController(), nullptr);
    EXPECT_NE(Cache::Timer(), nullptr);
    EXPECT_NE(Cache::TimerView(), nullptr);
    EXPECT_NE(Cache::MovementAssistant(), nullptr);
    EXPECT_NE(Cache::TilesCollections(), nullptr);
    EXPECT_NE(Cache::BoneyardView(), nullptr);
    EXPECT_NE(Cache::TileWorldRootHandler(), nullptr);
    EXPECT_NE(Cache::TilesUICollectionsView(), nullptr);
    EXPECT_NE(Cache::ScoreView(), nullptr);
    EXPECT_NE(Cache::PopupHandler(), nullptr);
    EXPECT_NE(Cache::SoundController(), nullptr);
    EXPECT_NE(Cache::CameraController(), nullptr);
    EXPECT_NE(Cache::DominoController(), nullptr);
    EXPECT_NE(Cache::TilePreview(), nullptr);
}

// From the menu into a match, into the in-game settings, and back to the menu: never stuck.
TEST_F(GameSceneTest, TheMenuStartsAMatchAndTheInGameSettingsLeadBackToIt) {
    Engine::Node* menu = Engine::Node::Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    Tap(Engine::Node::Find("Play"));
    EXPECT_FALSE(menu->ActiveSelf());
    auto* tiles = Controller::DependencyCache::TilesCollections();
    // Seven tiles in the hand show that the deal has taken place, not just that the menu went
    // away.
    EXPECT_EQ(tiles->GetPlayerDeck(VornTemplates::Domino::Model::Owner::Player1).size(), 7u);

    Tap(Engine::Node::Find("MenuButton"));
    View::PopupView* settings = OpenPopup();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_textTitle->GetText(), "Settings");
    ASSERT_NE(Button(settings, "Close"), nullptr);
    const Engine::Node* back = Button(settings, "Main Menu");
    // Tap reads the node's position, so a button that was not found has to stop the test here.
    ASSERT_NE(back, nullptr);

    Tap(back);
    // The match is not thrown away without a question.
    View::PopupView* question = OpenPopup();
    ASSERT_NE(question, nullptr);
    // OpenPopup returns whichever popup is open, so the title is what tells the question from the
    // settings window.
    EXPECT_EQ(question->_textTitle->GetText(), "Leave the match?");
    EXPECT_FALSE(menu->ActiveSelf());
    // Asking must change nothing: the hand is still whole until Leave is tapped.
    EXPECT_EQ(tiles->GetPlayerDeck(VornTemplates::Domino::Model::Owner::Player1).size(), 7u);
    ASSERT_NE(Button(question, "Keep playing"), nullptr);
    const Engine::Node* leave = Button(question, "Leave");
    ASSERT_NE(leave, nullptr);

    Tap(leave);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_TRUE(menu->ActiveSelf());
    // Leaving clears the match itself, both the moves on the board and the hand, so the next one
    // starts from nothing.
    EXPECT_EQ(tiles->MovementsDoneCount(), 0);
    EXPECT_TRUE(tiles->GetPlayerDeck(VornTemplates::Domino::Model::Owner::Player1).empty());
}

TEST_F(GameSceneTest, ADealShowsBothHandsOnScreen) {
    Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(1);
    StepSeconds(3.0, kFrame);
    // The lists of tile views are read through the concrete view class, hence the cast; it gives
    // null if the cache holds some other kind of view.
    auto* hands =
        dynamic_cast<View::TilesCollectionsView*>(Controller::DependencyCache::TilesUICollectionsView());
    ASSERT_NE(hands, nullptr);
    // An empty list would go through the loop below without a single check.
    ASSERT_FALSE(hands->TilesUIPlayer2Views().empty());
    for (const auto* views : {&hands->TilesUIPlayer1Views(), &hands->TilesUIPlayer2Views()}) {
        for (const View::DominoTileView* view : *views) {
            // What is tested is the position of each node, not the edges of its tile.
            const Engine::Vector3 at = Screen(view->GetNode());
            EXPECT_GT(at.x, 0.0f) << view->GetNode()->Name();
            EXPECT_LT(at.x, static_cast<float>(Engine::Screen::Width())) << view->GetNode()->Name();
            EXPECT_GT(at.y, 0.0f) << view->GetNode()->Name();
            EXPECT_LT(at.y, static_cast<float>(Engine::Screen::Height())) << view->GetNode()->Name();
        }
    }
}

TEST_F(GameSceneTest, TheBotPlaysWholeMatchesAndTheTotalsAddUp) {
    // The bot is asked for two matches, and the checks after the loop expect two reports.
    auto* bot = Engine::Node::Create("Bot")->AddComponent<AutoplayBot>(2);
    int reported = 0;
    // The lambda holds a reference to the local `reported`, which is good only while this test
    // body steps the frames. Matches are numbered from 1, so the first report must carry index 1
    // while `reported` is still 0.
    bot->onMatch = [&reported](int index, const Controller::MatchSummary& match) {
        EXPECT_EQ(index, reported + 1);
        ++reported;
        EXPECT_GE(match.games, 1);
        EXPECT_GT(match.moves, 0);
        // Unless time ran out, somebody must have passed 100 points: 101 satisfies this, 100 does
        // not. A timed-out match may end on any score.
        if (!match.timedOut) {
            EXPECT_GT(std::max(match.player1Score, match.player2Score), 100);
        }
    };
    // Two matches take a few thousand frames of game time; the cap only guards against a hang.
    for (int frame = 0; frame < 200000 && !bot->Finished(); ++frame) {
        // The cap of 200000 frames of 0.05 s comes to 10000 s of game time.
        StepFrame(kFrame);
    }
    ASSERT_TRUE(bot->Finished());
    const AutoplayBot::Totals& totals = bot->Result();
    EXPECT_EQ(reported, 2);
    // Each match ends in exactly one of three ways, so the three counts must add up to the number
    // of matches, with none lost or counted twice.
    EXPECT_EQ(totals.player1Wins + totals.player2Wins + totals.timeouts, totals.matches);
    EXPECT_GE(totals.games, totals.matches);
}

}  // namespace
