/*
 * Counts presented frames to show that the screen is redrawn only when something visible has
 * changed. The fixture builds a mixed scene and lets it settle; a test then notes the counter,
 * makes a change and steps more frames than it needs. The difference tells both failures apart:
 * too few means a change was missed, too many means the scene never comes to rest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TestSprites.h"

namespace {
using namespace Engine;

// A small table: a camera, a tile in the world, and a canvas with a laid-out grid of pictures, a label
// and a slider, the kinds of things the game's screens are made of.
class PresentOnChangeTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TestSprites::Register();
        Node* cameraNode = Node::Create("Camera");
        cameraNode->Position({0.0f, 0.0f, -10.0f});
        camera = cameraNode->AddComponent<Camera>();
        camera->OrthographicSize(2.0f);
        Node* tileNode = Node::Create("Tile");
        tile = tileNode->AddComponent<SpriteRenderer>(Sprites::Get("card"));

        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* grid = Node::Create("Grid", canvas);
        grid->AddComponent<RectTransform>()->SizeDelta({600.0f, 400.0f});
        grid->AddComponent<GridLayoutGroup>()->CellSize({100.0f, 200.0f});
        for (int i = 0; i < 4; ++i) {
            Node::Create("Cell", grid)->AddComponent<Image>(Sprites::Get("white"));
        }
        Node* panel = Node::Create("Panel", canvas);
        panel->AddComponent<RectTransform>()->SizeDelta({400.0f, 100.0f});
        image = panel->AddComponent<Image>(Sprites::Get("white"));
        label = Node::Create("Label", panel)->AddComponent<Text>("Score 0");
        Node* sliderNode = Node::Create("Slider", canvas);
        sliderNode->AddComponent<RectTransform>()->SizeDelta({500.0f, 40.0f});
        slider = sliderNode->AddComponent<Slider>();
        Node* fill = Node::Create("Fill", sliderNode);
        fill->AddComponent<Image>(Sprites::Get("rounded"));
        // The fill is the only thing the slider draws in this scene, so the "slider value" case
        // needs this link to have something visible to change.
        slider->FillRect(fill->GetComponent<RectTransform>());
    }
    // A running total, so tests compare it with an earlier reading instead of expecting a fixed
    // number.
    std::uint64_t Presented() const { return runtime->Extension<RenderSystem>().PresentedFrames(); }

    // Borrowed pointers into the scene, assigned anew by each SetUp. A copy kept across TearDown
    // would point at the old scene.
    Camera* camera = nullptr;
    SpriteRenderer* tile = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    Slider* slider = nullptr;
};

TEST_F(PresentOnChangeTest, AStillScreenIsPresentedOnceAndThenLeftAlone) {
    StepFrames(30);
    EXPECT_EQ(Presented(), 1u);
}

// Five frames follow a single change, so the count catches a missed present as well as a repeated
// one.
TEST_F(PresentOnChangeTest, EachVisibleChangeCausesExactlyOneMorePresent) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The lambdas capture this rather than the component pointers. The table is built before the
    // loop rebuilds the scene, and going through the members makes each change reach the current
    // objects.
    const Case cases[] = {
        {"node moved",
         [this] {
             tile->GetNode()->LocalPosition({1.0f, 0.0f, 0.0f});
         }},
        {"node turned",
         [this] {
             tile->GetNode()->LocalEulerAngles({0.0f, 0.0f, 90.0f});
         }},
        {"node hidden", [this] { image->GetNode()->SetActive(false); }},
        {"sprite colour", [this] { tile->SetColor(Color::FromBytes(200, 40, 40)); }},
        {"sprite picture", [this] { tile->SetSprite(Sprites::Get("rounded")); }},
        {"image colour", [this] { image->SetColor(Color::FromBytes(10, 20, 30)); }},
        {"image fill", [this] { image->FillAmount(0.5f); }},
        {"text", [this] { label->SetText("Score 5"); }},
        {"camera background", [this] { camera->BackgroundColor(Color::White()); }},
        {"slider value", [this] { slider->Value(0.7f); }},
        {"window resized", [] { Screen::SetSize(720, 1280); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so the loop tears down first and builds a
        // fresh scene for each case. The last scene is left for the framework's own TearDown,
        // which keeps the calls paired.
        TearDown();
        SetUp();
        StepFrames(3);
        const std::uint64_t before = Presented();
        c.change();
        StepFrames(5);
        EXPECT_EQ(Presented(), before + 1);
    }
}

// Each setter gets its own getter's value. A setter that marks the scene as changed without
// comparing would add a present here.
TEST_F(PresentOnChangeTest, WritingTheValuesAlreadyShownPresentsNothing) {
    StepFrames(3);
    const std::uint64_t before = Presented();
    tile->GetNode()->LocalPosition(tile->GetNode()->LocalPosition());
    tile->SetColor(tile->GetColor());
    image->SetColor(image->GetColor());
    image->FillAmount(image->FillAmount());
    label->SetText(label->GetText());
    label->FontSize(label->FontSize());
    slider->Value(slider->Value());
    Screen::SetSize(Screen::Width(), Screen::Height());
    StepFrames(5);
    EXPECT_EQ(Presented(), before);
}

TEST_F(PresentOnChangeTest, ARunningAnimationIsPresentedEveryFrameUntilItEnds) {
    StepFrames(3);
    const std::uint64_t before = Presented();
    // The duration is tied to the fixture's frame step: the move has to cover the first 10 frames
    // and be over within the next 30. Otherwise the counts below would fail though the renderer is
    // right.
    Tween::Move(tile->GetNode(), {1.0f, 1.0f, 0.0f}, 0.25f);
    StepFrames(10);
    EXPECT_EQ(Presented(), before + 10);
    StepFrames(30);
    const std::uint64_t settled = Presented();
    StepFrames(10);
    EXPECT_EQ(Presented(), settled);
    // Compared exactly, so the tween has to land on its target and not merely close to it.
    EXPECT_EQ(tile->GetNode()->Position(), (Vector3{1.0f, 1.0f, 0.0f}));
}

TEST_F(PresentOnChangeTest, ANewBackEndOrALostPictureGetsTheFrameAgain) {
    StepFrames(3);
    RenderSystem& renderer = runtime->Extension<RenderSystem>();
    const std::uint64_t before = Presented();
    // Nothing in the scene changes in this test, so both extra presents come from the renderer
    // being told that its picture is gone. The second is counted even with a null back end.
    renderer.Invalidate();
    StepFrames(3);
    EXPECT_EQ(Presented(), before + 1);
    renderer.SetBackend(nullptr);
    StepFrames(3);
    EXPECT_EQ(Presented(), before + 2);
}

}  // namespace
