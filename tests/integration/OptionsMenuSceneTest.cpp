/*
 * Loads the game scene in portrait sizes, opens the options from the main menu by a tap, and
 * checks the haptics switch three ways: where its knob stands, which pixel colour is drawn, and
 * what ManagerSave holds. The same switch is looked at again after a relaunch, so its state must
 * have come through the saved variables and not from scene nodes left over. The whole path runs
 * once for each size in the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Screen.h"
#include "integration/ManagerSave.h"
#include "integration/UI_Menu.h"
#include "support/SceneAtSizeFixture.h"
#include "support/ServicesFixture.h"

namespace {

using Engine::Node;

// The options menu of the real game scene, opened and used by taps, drawn and looked at.
class OptionsMenuSceneTest : public SceneAtSizeFixture<ServicesFixture> {
protected:
    void SetUp() override {
        SceneAtSizeFixture::SetUp();
        LoadGame();
    }
    void Tap(const Node* node) { SceneAtSizeFixture::Tap(node, 1.0); }
};

TEST_P(OptionsMenuSceneTest, TheMainMenuOpensTheOptionsWhoseSwitchesFlipAndSurviveARestart) {
    Node* button = Node::Find("OptionsButton");
    ASSERT_NE(button, nullptr);
    UI_Menu* options = UI_Menu::GetMenu("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->GetNode()->ActiveInHierarchy());

    Tap(button);
    ASSERT_TRUE(options->GetNode()->ActiveInHierarchy());
    Node* hapticsKnob = Node::Find("Haptics")->FindChild("Switch/Slide/Knob");
    Node* hapticsTrack = Node::Find("Haptics")->FindChild("Switch");
    ASSERT_NE(hapticsKnob, nullptr);
    Engine::PixelBuffer before = Shot();
    const Engine::Vector2 offPlace = ScreenOf(hapticsKnob);
    EXPECT_LT(offPlace.x, ScreenOf(hapticsTrack).x) << "off: the knob on the left";
    EXPECT_GT(offPlace.x, 0.0f);
    EXPECT_LT(offPlace.x, static_cast<float>(Engine::Screen::Width()));

    Tap(hapticsTrack);
    // The default passed is the opposite of what is expected, so a variable that was not stored
    // would fail here.
    EXPECT_TRUE(ManagerSave::GetBool("haptics", false));
    EXPECT_GT(ScreenOf(hapticsKnob).x, ScreenOf(hapticsTrack).x) << "on: the knob slid to the right";
    const Engine::PixelBuffer after = Shot();
    EXPECT_NE(PixelAt(after, hapticsKnob), PixelAt(before, hapticsKnob)) << "the knob took the on colour";

    Tap(Node::Find("Window")->FindChild("Close"));
    EXPECT_FALSE(options->GetNode()->ActiveInHierarchy());

    // Next launch: the switch is read from disk.
    Relaunch();
    LoadGame();
    Tap(Node::Find("OptionsButton"));
    // The relaunch built a new scene, so the knob is looked up again; the pointer from before
    // belongs to the old one.
    hapticsKnob = Node::Find("Haptics")->FindChild("Switch/Slide/Knob");
    EXPECT_GT(ScreenOf(hapticsKnob).x, ScreenOf(Node::Find("Haptics")->FindChild("Switch")).x);
    EXPECT_FALSE(ManagerSave::GetBool("audio", true));
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, OptionsMenuSceneTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(720, 1280)));

}  // namespace
