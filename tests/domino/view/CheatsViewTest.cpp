/*
 * Builds a cheats panel from parts, presses its buttons with simulated clicks and checks the
 * labels and the calls that come out. SetUp registers the recording doubles before the view is
 * created and connects the buttons and the points callback before it steps a frame. From then on a
 * test slides the panel in with PressC, uses Press on the buttons, and reads the results from the
 * doubles and from the list of points.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MenuViewFixture.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/game/CheatsView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "support/doubles/RecordingBoneyardView.h"
#include "support/doubles/RecordingTilesUICollectionsView.h"
#include "support/doubles/RecordingTimer.h"

namespace {

using namespace VornTemplates::Domino;
using Engine::Node;
using Model::Owner;
using View::AnimatedButtonView;
using View::CheatsView;

// The panel holds three point buttons per player, two add-time and two remove-time buttons and the
// two boneyard toggles. The tests slide it in with the C key before pressing anything on it.
class CheatsViewTest : public MenuViewFixture {
protected:
    void SetUp() override {
        MenuViewFixture::SetUp();
        Model::ServiceLocator::Instance().Set<Controller::ITimer>(&timer);
        Model::ServiceLocator::Instance().Set<View::IBoneyardView>(&boneyard);
        Model::ServiceLocator::Instance().Set<View::ITilesUICollectionsView>(&tilesUI);
        // The key is pressed inside the frame, during the PlatformEvents phase, so the view meets
        // it as part of a running frame. Clearing the flag makes it one press per request; without
        // that, later frames would go on toggling the panel.
        keyHook = runtime->AddHook(Engine::FramePhase::PlatformEvents, [this] {
            if (pressC) {
                Engine::Input::PressKey('c');
                Engine::Input::ReleaseKey('c');
                pressC = false;
            }
        });

        Node* host = Node::Create("Cheats", canvas);
        cheats = host->AddComponent<CheatsView>();
        Node* panel = MakeRect("CheatsPanel", {1000.0f, 900.0f}, canvas);
        cheats->_dynamicPanelView = panel->AddComponent<View::DynamicPanelView>();
        for (int i = 0; i < 3; ++i) {
            // The columns stand at x = -300, 0 and 300, so the buttons of a row have separate
            // places to click.
            const float x = -300.0f + 300.0f * i;
            cheats->_addScoreP1.push_back(MakeButton("P1_" + std::to_string(i), panel, {x, 350.0f}));
            cheats->_addScoreP2.push_back(MakeButton("P2_" + std::to_string(i), panel, {x, 200.0f}));
        }
        for (int i = 0; i < 2; ++i) {
            const float x = -150.0f + 300.0f * i;
            cheats->_addTime.push_back(MakeButton("Add_" + std::to_string(i), panel, {x, 50.0f}));
            cheats->_restTime.push_back(MakeButton("Rest_" + std::to_string(i), panel, {x, -100.0f}));
        }
        cheats->_buttonOpenBoneyard = MakeButton("Boneyard", panel, {-150.0f, -250.0f});
        cheats->_buttonReveal = MakeButton("Reveal", panel, {150.0f, -250.0f});
        // The callback stores owner and amount in call order, which lets a test compare whole
        // sequences and notice extra calls.
        cheats->addPoints = [this](Owner owner, int amount) { points.emplace_back(owner, amount); };
        StepFrame();
    }

    void PressC() {
        // The flag is used up by the next frame; the 0.3 seconds after it give the slide time to
        // finish. A second call closes the panel again.
        pressC = true;
        StepFrame();
        StepSeconds(0.3);
    }

    void Press(AnimatedButtonView* button) {
        Click(button->GetNode());
        // Time moves on by kButtonDelay after the click, so a caller can check the effect or press
        // the next button straight away.
        StepSeconds(kButtonDelay);
    }

    RecordingTimer timer;
    RecordingBoneyardView boneyard;
    RecordingTilesUICollectionsView tilesUI;
    CheatsView* cheats = nullptr;
    std::vector<std::pair<Owner, int>> points;
    bool pressC = false;
    // Declared last and therefore destroyed first, before the flag that the hook's callback reads
    // through the fixture.
    Engine::HookHandle keyHook;
};

TEST_F(CheatsViewTest, ButtonsAreLabelledWithTheirAmounts) {
    const std::pair<const std::vector<AnimatedButtonView*>*, std::vector<std::string>> rows[] = {
        {&cheats->_addScoreP1, {"+5", "+10", "+15"}},
        {&cheats->_addScoreP2, {"+5", "+10", "+15"}},
        {&cheats->_addTime, {"+30", "+60"}},
        {&cheats->_restTime, {"-30", "-60"}},
    };
    for (const auto& [buttons, labels] : rows) {
        // This has to stop the test on a mismatch, because the loop below indexes the buttons by
        // the number of labels.
        ASSERT_EQ(buttons->size(), labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(Label((*buttons)[i]), labels[i]);
        }
    }
}

TEST_F(CheatsViewTest, PointAndTimeButtonsGoThroughTheMatchControllersCalls) {
    PressC();
    Press(cheats->_addScoreP1[2]);
    Press(cheats->_addScoreP2[0]);
    Press(cheats->_restTime[1]);
    Press(cheats->_addTime[0]);
    // Index 2 of the first player's row is worth 15 and index 0 of the second player's row is
    // worth 5.
    const std::vector<std::pair<Owner, int>> expectedPoints{{Owner::Player1, 15}, {Owner::Player2, 5}};
    EXPECT_EQ(points, expectedPoints);
    // Adding and removing time end in the same timer call, with a negative amount for removal, so
    // one list shows both in the order pressed: -60, then 30.
    EXPECT_EQ(timer.sums, (std::vector<float>{-60.0f, 30.0f}));
}

TEST_F(CheatsViewTest, TheBoneyardTogglesFlipTheirLabelsAndThePanel) {
    PressC();
    Press(cheats->_buttonOpenBoneyard);
    // The label names what the next press will do, so it changes to "Close" once the boneyard is
    // open.
    EXPECT_EQ(Label(cheats->_buttonOpenBoneyard), "Close<br>Boneyard");
    EXPECT_EQ(boneyard.opened, 1);
    Press(cheats->_buttonOpenBoneyard);
    EXPECT_EQ(Label(cheats->_buttonOpenBoneyard), "Open<br>Boneyard");
    EXPECT_EQ(boneyard.closed, 1);

    Press(cheats->_buttonReveal);
    EXPECT_EQ(Label(cheats->_buttonReveal), "Hide<br>Boneyard<br>tiles");
    Press(cheats->_buttonReveal);
    EXPECT_EQ(Label(cheats->_buttonReveal), "Reveal<br>Boneyard<br>tiles");
    // Both presses reach the same call, first with true and then with false.
    EXPECT_EQ(tilesUI.revealed, (std::vector<bool>{true, false}));
}

TEST_F(CheatsViewTest, TheCKeySlidesThePanelInAndOut) {
    EXPECT_FALSE(cheats->_dynamicPanelView->IsOpen());
    PressC();
    EXPECT_TRUE(cheats->_dynamicPanelView->IsOpen());
    PressC();
    EXPECT_FALSE(cheats->_dynamicPanelView->IsOpen());
}

}  // namespace
