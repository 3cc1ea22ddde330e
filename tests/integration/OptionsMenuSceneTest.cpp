#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "domino/controller/ContentLoader.h"
#include "engine/core/Node.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "integration/ManagerSave.h"
#include "integration/UI_Menu.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "support/ServicesFixture.h"

namespace {

namespace Controller = VornTemplates::Domino::Controller;
using Engine::Node;

// The options menu of the real game scene, opened and used by taps, drawn and looked at.
class OptionsMenuSceneTest : public ServicesFixture,
                             public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        ServicesFixture::SetUp();
        auto loaded = Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        content = loaded.Value();
        LoadGame();
    }

    // Each launch has its own runtime, which gets the game's pictures and sounds first.
    void LoadGame() {
        Engine::Screen::SetSize(GetParam().first, GetParam().second);
        Scenes::GameResources::Register(GetParam().second);
        Scenes::GameScene::Register(content);
        runtime->Scenes().Load(Scenes::GameScene::kName);
        StepFrame(kFrame);
    }

    Engine::Vector2 ScreenOf(const Node* node) {
        const Engine::Vector3 at =
            runtime->Extension<Engine::RenderSystem>().MainView().WorldToScreen(node->Position());
        return {at.x, at.y};
    }

    void Tap(const Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        Engine::EventSystem::Current().PointerDown(at);
        StepFrame(kFrame);
        Engine::EventSystem::Current().PointerUp(at);
        StepSeconds(1.0, kFrame);
    }

    Engine::PixelBuffer Shot() {
        const std::string path = ::testing::TempDir() + "domino_options_" + std::to_string(::getpid()) + "_" +
                                 std::to_string(GetParam().first) + ".png";
        std::string error;
        EXPECT_TRUE(Engine::SdlRenderBackend::RenderToPng(
            runtime->Extension<Engine::RenderSystem>().BuildFrame(), path, error))
            << error;
        Engine::PixelBuffer shot;
        EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
        return shot;
    }

    // The picture's colour at a node's centre (screen y grows upwards, picture rows downwards).
    Engine::Color PixelAt(const Engine::PixelBuffer& shot, const Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        return shot.Get(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    }

    static bool Ivory(Engine::Color c) { return c.r > 0.85f && c.g > 0.82f && c.b > 0.7f; }

    Controller::GameContent content;
};

TEST_P(OptionsMenuSceneTest, TheMainMenuOpensTheOptionsWhoseSwitchesFlipAndSurviveARestart) {
    Node* button = Node::Find("OptionsButton");
    ASSERT_NE(button, nullptr);
    UI_Menu* options = UI_Menu::GetMenu("Options");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->GetNode()->ActiveInHierarchy());

    Tap(button);
    ASSERT_TRUE(options->GetNode()->ActiveInHierarchy());
    Node* hapticsKnob = Node::Find("Haptics")->FindChild("Switch/Knob");
    Node* hapticsTrack = Node::Find("Haptics")->FindChild("Switch");
    ASSERT_NE(hapticsKnob, nullptr);
    Engine::PixelBuffer before = Shot();
    const Engine::Vector2 offPlace = ScreenOf(hapticsKnob);
    EXPECT_LT(offPlace.x, ScreenOf(hapticsTrack).x) << "off: the knob on the left";
    EXPECT_GT(offPlace.x, 0.0f);
    EXPECT_LT(offPlace.x, static_cast<float>(Engine::Screen::Width()));

    Tap(hapticsTrack);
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
    hapticsKnob = Node::Find("Haptics")->FindChild("Switch/Knob");
    EXPECT_GT(ScreenOf(hapticsKnob).x, ScreenOf(Node::Find("Haptics")->FindChild("Switch")).x);
    EXPECT_FALSE(ManagerSave::GetBool("audio", true));
}

INSTANTIATE_TEST_SUITE_P(PortraitSizes, OptionsMenuSceneTest,
                         ::testing::Values(std::make_pair(540, 960), std::make_pair(720, 1280)));

}  // namespace
