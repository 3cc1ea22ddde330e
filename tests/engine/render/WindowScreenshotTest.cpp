/*
 * Draws one small scene and checks it by reading single pixels back from a PNG. The first test
 * opens an SDL window, installs it as the platform's backend, steps frames and takes the
 * screenshot through that backend; the other two hand the render system's last frame straight to
 * RenderToPng. The tests share BuildScene for the nodes and draw or save only after at least one
 * frame has been stepped, since that frame is what gets drawn. Sampled positions are fixed to a
 * 540 x 960 picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatformBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSettings.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TestSprites.h"

namespace {
using namespace Engine;

// A real window under the (virtual) display: a card in the middle of the upper half, a white label
// across the top and an orange button at the bottom, checked pixel by pixel in a screenshot.
class WindowScreenshotTest : public EngineFixture {
protected:
    void BuildScene() {
        TestSprites::Register();
        Node* cameraNode = Node::Create("Camera");
        cameraNode->Position({0.0f, 0.0f, -10.0f});
        auto* camera = cameraNode->AddComponent<Camera>();
        // Half the visible height in world units: 960 pixels over 2 x 2 units gives the 240 pixels
        // a unit that the sampled rows rely on.
        camera->OrthographicSize(2.0f);
        camera->BackgroundSprite(Sprites::Get("backdrop"));
        Node* tile = Node::Create("Tile");
        tile->Position({0.0f, 0.5f, 0.0f});
        tile->AddComponent<SpriteRenderer>(Sprites::Get("card"));

        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* label = Node::Create("Label", canvas);
        auto* labelRect = label->AddComponent<RectTransform>();
        // Stretched between the two top corners with the pivot on the top edge, so a width delta
        // of 0 means full width and the 200 units of height hang down from the top.
        labelRect->SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
        labelRect->SizeDelta({0, 200});
        auto* text = label->AddComponent<Text>("<b>WWWWWW</b>");
        text->FontSize(150);

        Node* buttonNode = Node::Create("Button", canvas);
        auto* buttonRect = buttonNode->AddComponent<RectTransform>();
        buttonRect->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
        // Canvas units are half a pixel here: 600 x 200 becomes 300 x 100, and the bottom edge at
        // 100 units sits 50 pixels up.
        buttonRect->SizeDelta({600, 200});
        buttonRect->AnchoredPosition({0, 100});
        buttonNode->AddComponent<Image>(Sprites::Get("white"))->SetColor(Color::FromBytes(240, 140, 20));
        buttonNode->AddComponent<Button>();
    }
    static bool Near(Color c, int r, int g, int b, int tolerance) {
        auto close = [tolerance](float v, int want) {
            // Adding 0.5 before the cast rounds to the nearest byte instead of cutting down; the
            // tolerance is inclusive and counted in byte steps per channel.
            return std::abs(static_cast<int>(v * 255.0f + 0.5f) - want) <= tolerance;
        };
        return close(c.r, r) && close(c.g, g) && close(c.b, b);
    }
};

TEST_F(WindowScreenshotTest, TheWindowShowsTheTileTheTextAndTheButton) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display";
    }
    std::string error;
    std::unique_ptr<SdlPlatformBackend> desktop = SdlPlatformBackend::Open(*runtime, {}, error);
    ASSERT_NE(desktop, nullptr) << error;
    Platform& platform = runtime->Extension<Platform>();
    // The backend's ownership moves to the platform, so desktop is empty from here on and the
    // screenshot has to go through platform.Backend().
    platform.Use(std::move(desktop));
    BuildScene();
    StepFrames(3);
    const std::string path = ::testing::TempDir() + "domino_window_test.png";
    ASSERT_TRUE(platform.Backend().SaveScreenshot(path, error)) << error;

    PixelBuffer shot;
    ASSERT_TRUE(PixelBuffer::LoadPng(path, shot, error)) << error;
    // Fatal on purpose: with another size the coordinates below would point at other parts of the
    // scene.
    ASSERT_EQ(shot.Width(), 540);
    ASSERT_EQ(shot.Height(), 960);
    // 240 pixels a world unit, rows counted from the top. The card's upper half is centred at world
    // y = 0.75 (row 300): its dark square there, its light face below the square (world y 0.62, row 331).
    const Color pip = shot.Get(270, 300);
    EXPECT_LT(pip.r + pip.g + pip.b, 1.0f) << "dark square";
    const Color ivory = shot.Get(270, 331);
    EXPECT_GT(ivory.r, 0.85f);
    EXPECT_GT(ivory.g, 0.8f);
    // More red than blue tells the cream face of the card from plain white or grey.
    EXPECT_GT(ivory.r, ivory.b + 0.03f);
    // Text: white pixels in the top band, where the backdrop alone has none.
    int white = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 540; ++x) {
            const Color c = shot.Get(x, y);
            white += (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ? 1 : 0;
        }
    }
    // The band holds 540 x 100 = 54000 pixels, so the text has to cover just under 2% of it.
    EXPECT_GT(white, 1000);
    // The button: 300 x 100 pixels centred 100 pixels above the bottom (rows 810..910).
    EXPECT_TRUE(Near(shot.Get(270, 860), 240, 140, 20, 3));
    // The button spans columns 120..420, which puts this point 5 pixels inside its upper left
    // corner.
    EXPECT_TRUE(Near(shot.Get(125, 815), 240, 140, 20, 3));
    // 20 pixels left of the button's edge; the wide tolerance of 30 makes even a roughly similar
    // orange count as a failure.
    EXPECT_FALSE(Near(shot.Get(100, 860), 240, 140, 20, 30));
}

TEST_F(WindowScreenshotTest, AMissingFontIsReportedOnceAndTheRestIsStillDrawn) {
    BuildScene();
    // A second text in the regular face next to the bold label, so two texts miss their font while
    // one log line is expected.
    Node::Create("Second label", Node::Find("Canvas"))->AddComponent<Text>("more text");
    StepFrame();
    // Set after the frame was stepped and before it is drawn, because the fonts are opened while
    // drawing.
    FontSettings::RegularPath("/nonexistent-fonts/Regular.ttf");
    FontSettings::BoldPath("/nonexistent-fonts/Bold.ttf");
    const std::string path = ::testing::TempDir() + "domino_no_font.png";
    std::string error;
    const bool saved =
        SdlRenderBackend::RenderToPng(runtime->Extension<RenderSystem>().LastFrame(), path, error);
    ASSERT_TRUE(saved) << error;
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 tests for a prefix; the file name is left open, so it doesn't matter
    // which of the two fonts is tried first.
    EXPECT_EQ(lines[0].rfind("Text is not drawn: cannot open the font /nonexistent-fonts/", 0), 0u)
        << lines[0];
    PixelBuffer shot;
    ASSERT_TRUE(PixelBuffer::LoadPng(path, shot, error)) << error;
    EXPECT_TRUE(Near(shot.Get(270, 860), 240, 140, 20, 3));
}

TEST_F(WindowScreenshotTest, AnUnwritablePathIsAnError) {
    BuildScene();
    StepFrame();
    std::string error;
    EXPECT_FALSE(SdlRenderBackend::RenderToPng(runtime->Extension<RenderSystem>().LastFrame(),
                                               "/nonexistent-directory/shot.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
