/*
 * Tests the small views around the match: boneyard panel, timer, turn lights, opponent line and
 * statistics. Each test builds the view on a bare canvas, fills in the fields a scene would wire
 * up, calls it as the match would, and steps the clock where an animation or a per-frame update is
 * involved. The service locator is the shared state, since views register themselves there and the
 * statistics read the tile lists from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/game/BoneyardView.h"
#include "domino/view/game/DominoStatisticsView.h"
#include "domino/view/game/Player2InfoView.h"
#include "domino/view/game/TimerView.h"
#include "domino/view/game/TurnControllerView.h"
#include "domino/view/general/AnimatedTextView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/doubles/RecordingTileCollection.h"

namespace {

using namespace VornTemplates::Domino;
using Engine::Color;
using Engine::Node;
using Model::Owner;
using Model::ServiceLocator;

// Frames of 10 ms are short against the animations, so a check can fall inside a slide or a pop
// and not only after it.
constexpr double kStep = 0.01;

class MatchHudTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    Node* MakeRect(const char* name) {
        Node* node = Node::Create(name, canvas);
        node->AddComponent<Engine::RectTransform>()->SetSize({600.0f, 300.0f});
        return node;
    }

    Engine::Text* MakeText(const char* name) { return MakeRect(name)->AddComponent<Engine::Text>(); }

    View::BoneyardView* MakeBoneyard() {
        Node* node = MakeRect("Boneyard");
        auto* panel = node->AddComponent<View::DynamicPanelView>();
        panel->_moveDirection = View::DynamicPanelView::MoveDirection::Down;
        auto* boneyard = node->AddComponent<View::BoneyardView>();
        boneyard->_dynamicPanelView = panel;
        // The panel is linked before this first frame, so both components start with their wiring
        // complete.
        StepFrame(kStep);
        return boneyard;
    }

    Node* canvas = nullptr;
};

TEST_F(MatchHudTest, ViewsRegisterUnderTheirInterfaces) {
    auto* boneyard = MakeRect("Boneyard")->AddComponent<View::BoneyardView>();
    auto* timer = MakeRect("Timer")->AddComponent<View::TimerView>();
    auto* turn = MakeRect("Turn")->AddComponent<View::TurnControllerView>();
    auto* info = MakeRect("Info")->AddComponent<View::Player2InfoView>();
    // No frame has been stepped at this point, so each view must have registered itself while its
    // component was being added.
    ServiceLocator& services = ServiceLocator::Instance();
    EXPECT_EQ(services.Get<View::IBoneyardView>(), boneyard);
    EXPECT_EQ(services.Get<View::ITimerView>(), timer);
    EXPECT_EQ(services.Get<View::ITurnControllerView>(), turn);
    EXPECT_EQ(services.Get<View::IPlayer2ViewInfo>(), info);
}

TEST_F(MatchHudTest, OpeningTheBoneyardAllowsTakingOnceTheSlideEnds) {
    struct Case {
        const char* name;
        bool open;
        bool closeAtOnce;
        bool expected;
    };
    // The last row fixes what happens when Close comes one frame into the opening slide: taking is
    // still allowed half a second later. The middle row closes a panel that was never opened,
    // which must not allow anything.
    const Case cases[] = {
        {"opened", true, false, true},
        {"closed", false, true, false},
        {"closed while sliding in", true, true, true},
    };
    for (const Case& c : cases) {
        View::BoneyardView* boneyard = MakeBoneyard();
        // Starts each case from a known refusal, so a later true can only come from the opening.
        boneyard->SetAllowTakeTiles(false);
        if (c.open) {
            boneyard->Open();
            StepFrame(kStep);
            EXPECT_FALSE(boneyard->CanTakeTiles()) << c.name << ": still sliding";
        }
        if (c.closeAtOnce) {
            boneyard->Close();
        }
        StepSeconds(0.5, kStep);
        EXPECT_EQ(boneyard->CanTakeTiles(), c.expected) << c.name;
        // The old boneyard goes away, and a frame passes, before the next case builds its own
        // under the same interface.
        Node::Destroy(boneyard->GetNode());
        StepFrame(kStep);
    }
}

TEST_F(MatchHudTest, TimerShowsTextAndFill) {
    Node* node = MakeRect("Timer");
    auto* fill = node->AddComponent<Engine::Image>();
    auto* label = MakeRect("TimerText")->AddComponent<View::AnimatedTextView>();
    label->_textUI = MakeText("TimerLabel");
    auto* timer = node->AddComponent<View::TimerView>();
    timer->fillTimer = fill;
    timer->timerAnimatedText = label;
    // The calls go through the interface, as the match makes them, while the label is read from
    // the concrete objects.
    View::ITimerView* view = timer;
    view->SetTimerText("4:59");
    view->SetTimerFill(0.25f);
    EXPECT_EQ(label->TextUI()->GetText(), "4:59");
    EXPECT_FLOAT_EQ(view->FillAmount(), 0.25f);
}

TEST_F(MatchHudTest, TurnLightsTheMoversSide) {
    const Color lit{1.0f, 0.8f, 0.2f, 1.0f};
    const Color waiting{0.3f, 0.3f, 0.3f, 1.0f};
    auto* view = MakeRect("Turn")->AddComponent<View::TurnControllerView>();
    view->currentColorTurn = lit;
    view->colorWaitingTurn = waiting;
    view->backgroundPlayer = MakeRect("PlayerBack")->AddComponent<Engine::Image>();
    view->backgroundAI = MakeRect("AIBack")->AddComponent<Engine::Image>();
    view->feedbackPlayerTurn = MakeRect("PlayerMark");
    view->feedbackAITurn = MakeRect("AIMark");

    struct Case {
        Owner owner;
        Color player;
        Color ia;
        bool playerMark;
        bool aiMark;
    };
    // The value 0 is neither player: both sides take the waiting colour and both marks are off, as
    // between turns.
    const Case cases[] = {
        {Owner::Player1, lit, waiting, true, false},
        {Owner::Player2, waiting, lit, false, true},
        {static_cast<Owner>(0), waiting, waiting, false, false},
    };
    // One view serves all rows, so each SetTurn must also undo the one before. Passing from
    // Player1 to Player2 has to dim the player's side as well as light the other.
    for (const Case& c : cases) {
        view->SetTurn(c.owner);
        const int owner = static_cast<int>(c.owner);
        EXPECT_EQ(view->backgroundPlayer->GetColor(), c.player) << owner;
        EXPECT_EQ(view->backgroundAI->GetColor(), c.ia) << owner;
        EXPECT_EQ(view->feedbackPlayerTurn->ActiveSelf(), c.playerMark) << owner;
        EXPECT_EQ(view->feedbackAITurn->ActiveSelf(), c.aiMark) << owner;
    }
}

TEST_F(MatchHudTest, OpponentLineStartsHiddenAndPopsUpWithItsText) {
    auto* view = MakeRect("Info")->AddComponent<View::Player2InfoView>();
    view->_root = MakeRect("Line");
    view->_textUI = view->_root->AddComponent<Engine::Text>();
    // The line is scaled to zero by the time this first frame has run, without any call to Set.
    StepFrame(kStep);
    EXPECT_EQ(view->_root->LocalScale(), (Engine::Vector3{0.0f, 0.0f, 0.0f}));

    view->Set("Taking token from boneyard..");
    EXPECT_EQ(view->_textUI->GetText(), "Taking token from boneyard..");
    // Counted from Set, the checks fall at 0.2, 1.1 and 1.5 s: fully up, still up, and gone.
    // Changing the view's pop or hold times means moving these steps with them.
    StepSeconds(0.2, kStep);
    EXPECT_NEAR(view->_root->LocalScale().x, 1.0f, 0.05f);
    StepSeconds(0.9, kStep);
    EXPECT_NEAR(view->_root->LocalScale().x, 1.0f, 0.05f) << "stays up long enough to be read";
    StepSeconds(0.4, kStep);
    EXPECT_NEAR(view->_root->LocalScale().x, 0.0f, 0.05f) << "then goes away";
}

TEST_F(MatchHudTest, StatisticsCountTheTileLists) {
    auto* view = MakeRect("Stats")->AddComponent<View::DominoStatisticsView>();
    view->textBoard = MakeText("Board");
    view->textBoneyard = MakeText("Boneyard");
    view->_openCountTXT = MakeText("Opens");

    // This frame runs with no tile collection registered; the view has to get through it and leave
    // its labels empty.
    StepFrame(kStep);
    EXPECT_EQ(view->textBoard->GetText(), "") << "nothing before the tile lists exist";

    RecordingTileCollection tiles;
    // The fourteen entries are null, so the view may take the size of the list but must not look
    // into a tile.
    tiles.boneyard.assign(14, nullptr);
    ServiceLocator::Instance().Set<Controller::ITileCollection>(&tiles);
    // The collection arrived after the view's first frame, so the view has to look for it again
    // and not settle for the first empty answer.
    StepFrame(kStep);
    EXPECT_EQ(view->textBoard->GetText(), "Board 0");
    EXPECT_EQ(view->textBoneyard->GetText(), "Boneyard 14");
    EXPECT_EQ(view->_openCountTXT->GetText(), "Tiles with open ends 0");
}

}  // namespace
