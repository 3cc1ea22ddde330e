#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <utility>

#include "domino/controller/ContentLoader.h"
#include "engine/core/Node.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/EventSystem.h"
#include "scenes/GameResources.h"
#include "scenes/GameScene.h"
#include "support/ScreenBox.h"

// The real game scene at one of the portrait sizes the game supports (the test's parameter: width and
// height in pixels), on the services of `Services` (a fixture), used by taps and looked at in pictures
// drawn as the window would draw them.
template <typename Services>
class SceneAtSizeFixture : public Services, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        Services::SetUp();
        auto loaded = VornTemplates::Domino::Controller::ContentLoader::Load(DOMINO_TEST_ASSET_DIR);
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        content = loaded.Value();
    }

    // Each launch has its own runtime, which gets the game's pictures and sounds first;
    // `beforeSceneLoad` makes the service objects this launch starts with.
    template <typename Before>
    void LoadGame(Before beforeSceneLoad) {
        Engine::Screen::SetSize(this->GetParam().first, this->GetParam().second);
        Scenes::GameResources::Register(this->GetParam().second);
        Scenes::GameScene::Register(content);
        beforeSceneLoad();
        this->runtime->Scenes().Load(Scenes::GameScene::kName);
        this->StepFrame(kFrame);
    }
    void LoadGame() {
        LoadGame([] {});
    }

    Engine::Vector2 ScreenOf(const Engine::Node* node) {
        const Engine::Vector3 at =
            this->runtime->template Extension<Engine::RenderSystem>().MainView().WorldToScreen(
                node->Position());
        return {at.x, at.y};
    }
    bool OnScreen(const Engine::Node* node) { return InsideWindow(ScreenOf(node)); }
    // Down, a frame, up, and `settleSeconds` for what the tap starts.
    void Tap(const Engine::Node* node, double settleSeconds) {
        ASSERT_NE(node, nullptr);
        const Engine::Vector2 at = ScreenOf(node);
        Engine::EventSystem::Current().PointerDown(at);
        this->StepFrame(kFrame);
        Engine::EventSystem::Current().PointerUp(at);
        this->StepSeconds(settleSeconds, kFrame);
    }

    // The frame as the window would show it now, in a file of this test's own.
    Engine::PixelBuffer Shot() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "_" + test->name();
        for (char& c : name) {
            c = c == '/' ? '_' : c;
        }
        const std::string path =
            ::testing::TempDir() + "domino_" + std::to_string(::getpid()) + "_" + name + ".png";
        std::string error;
        EXPECT_TRUE(Engine::SdlRenderBackend::RenderToPng(
            this->runtime->template Extension<Engine::RenderSystem>().BuildFrame(), path, error))
            << error;
        Engine::PixelBuffer shot;
        EXPECT_TRUE(Engine::PixelBuffer::LoadPng(path, shot, error)) << error;
        return shot;
    }

    // The picture's colour at a node's centre (screen y grows upwards, picture rows downwards).
    Engine::Color PixelAt(const Engine::PixelBuffer& shot, const Engine::Node* node) {
        const Engine::Vector2 at = ScreenOf(node);
        return shot.Get(static_cast<int>(at.x), shot.Height() - 1 - static_cast<int>(at.y));
    }

    VornTemplates::Domino::Controller::GameContent content;
};
