/*
 * Builds small scenes, steps a frame and inspects the draw commands the render system recorded for
 * it. The commands show the order, the pixel geometry, the colours and what was left out, so no
 * picture has to be compared. Scene changes count only after the next StepFrame, since the tests
 * read the last frame. World sprites are measured through the camera, canvas elements through the
 * canvas scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/TestSprites.h"

namespace {
using namespace Engine;

class DrawOrderTest : public EngineFixture {
protected:
    // The sprites are registered before a test looks up "card", "white" or "rounded" by name. The
    // camera sits at z -10 looking towards larger z, so a lower z is nearer to it.
    void SetUp() override {
        EngineFixture::SetUp();
        TestSprites::Register();
        Node* cameraNode = Node::Create("Camera");
        cameraNode->Position({0.0f, 0.0f, -10.0f});
        camera = cameraNode->AddComponent<Camera>();
        camera->OrthographicSize(2.0f);  // 960 pixels over 4 units: 240 a unit
    }
    SpriteRenderer* WorldSprite(const char* name, int order, Vector3 position = {}, Node* parent = nullptr) {
        Node* node = Node::Create(name, parent);
        node->LocalPosition(position);
        auto* renderer = node->AddComponent<SpriteRenderer>(Sprites::Get("card"));
        renderer->SortingOrder(order);
        return renderer;
    }
    // Lists the node names in the order they are drawn. Each command's source is read as a Node,
    // so call this after StepFrame and before the nodes of that frame are destroyed.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const DrawCommand& c : runtime->Extension<RenderSystem>().LastFrame().commands) {
            names.push_back(static_cast<const Node*>(c.source)->Name());
        }
        return names;
    }
    Camera* camera = nullptr;
};

// The canvas is made first yet drawn last, so creation order alone cannot pass. TileShadow is a
// child of Tile but goes before it, as order -1 outranks the hierarchy. Tile and Second tie on
// order and depth and keep their hierarchy order; Highlight, 7 units from the camera instead of
// 10, follows them. Hidden has the highest order, but a disabled renderer gives no command.
TEST_F(DrawOrderTest, WorldSpritesBySortingOrderThenDepthThenHierarchyAndTheCanvasLast) {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* panel = Node::Create("Panel", canvas);
    panel->AddComponent<Image>();
    Node::Create("Label", panel)->AddComponent<Text>("Hi");
    Node::Create("Sibling", canvas)->AddComponent<Image>();

    WorldSprite("Front", 5);
    SpriteRenderer* parent = WorldSprite("Tile", 0);
    WorldSprite("TileShadow", -1, {}, parent->GetNode());
    WorldSprite("Second", 0);
    WorldSprite("Highlight", 0, {0.0f, 0.0f, -3.0f});  // nearer the camera: over its equals
    WorldSprite("Hidden", 9)->Enabled(false);
    StepFrame();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"TileShadow", "Tile", "Second", "Highlight", "Front",
                                                      "Panel", "Label", "Sibling"}));
}

// A line shrunk away to hide it must leave nothing on screen, not a speck of text at the smallest size.
TEST_F(DrawOrderTest, TextScaledToNothingIsNotDrawn) {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* line = Node::Create("Line", canvas);
    line->AddComponent<RectTransform>()->SizeDelta({600.0f, 80.0f});
    Node::Create("Label", line)->AddComponent<Text>("Taking token from boneyard..")->FontSize(38.0f);
    StepFrame();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Label"}));
    // Zero is the plain case; 0.01 is not zero, but leaves the 38 point text far below one pixel,
    // and that must count as nothing too. The first frame at full scale shows that the label is
    // drawn otherwise.
    for (const float scale : {0.0f, 0.01f}) {
        line->LocalScale({scale, scale, scale});
        StepFrame();
        EXPECT_TRUE(DrawnNames().empty()) << scale;
    }
}

TEST_F(DrawOrderTest, SpritesAreSizedByPixelsPerUnitTurnedAndScaled) {
    SpriteRenderer* tile = WorldSprite("Tile", 0, {1.0f, -0.5f, 0.0f});
    tile->GetNode()->LocalEulerAngles({0.0f, 0.0f, 90.0f});
    tile->GetNode()->LocalScale({2.0f, 2.0f, 1.0f});
    StepFrame();
    const DrawCommand& command = runtime->Extension<RenderSystem>().LastFrame().commands.at(0);
    // A tile is 0.5 x 1 world units; scaled twice, at 240 pixels a unit.
    EXPECT_NEAR(command.size.x, 240.0f, 1e-3f);
    // The size is given before turning: 1 x 2 units make 240 x 480 pixels, and the quarter turn is
    // carried only by the angle. Width and height are not swapped.
    EXPECT_NEAR(command.size.y, 480.0f, 1e-3f);
    EXPECT_NEAR(command.center.x, 270.0f + 240.0f, 1e-3f);
    // Pixel y grows upwards here, so half a unit down takes 120 from the window's centre at 480.
    EXPECT_NEAR(command.center.y, 480.0f - 120.0f, 1e-3f);
    EXPECT_NEAR(command.angle, 90.0f, 1e-3f);
}

TEST_F(DrawOrderTest, ImagesDrawTheirShadowFirstAndOnlyTheirFill) {
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* bar = Node::Create("Bar", canvas);
    bar->AddComponent<RectTransform>()->SizeDelta({400.0f, 100.0f});
    auto* image = bar->AddComponent<Image>(Sprites::Get("white"));
    image->FillAmount(0.25f);
    image->SetColor(Color{1.0f, 0.0f, 0.0f, 0.8f});
    auto* shadow = bar->AddComponent<Shadow>();
    shadow->EffectDistance({10.0f, -20.0f});
    StepFrame();
    const std::vector<DrawCommand>& commands = runtime->Extension<RenderSystem>().LastFrame().commands;
    ASSERT_EQ(commands.size(), 2u);
    // Half scale on a 540 x 960 window: the shadow sits 5 pixels right and 10 down.
    EXPECT_NEAR(commands[0].center.x, 275.0f, 1e-3f);
    EXPECT_NEAR(commands[0].center.y, 470.0f, 1e-3f);
    // The shadow fades with its image: the image's alpha of 0.8 comes out halved on the shadow.
    EXPECT_NEAR(commands[0].color.a, 0.4f, 1e-5f);
    EXPECT_NEAR(commands[1].center.x, 270.0f, 1e-3f);
    // The command keeps the full width, 400 x 0.5 = 200 pixels, and carries the fill of 0.25
    // beside it; the size is not cut down to 50.
    EXPECT_NEAR(commands[1].size.x, 200.0f, 1e-3f);
    EXPECT_EQ(commands[1].fill, 0.25f);
    // A fill above the range is clamped when it is set, so the getter already returns 1 without
    // another frame.
    image->FillAmount(7.0f);
    EXPECT_EQ(image->FillAmount(), 1.0f);
}

// A screen-filling opaque panel hides what is drawn before it, so none of that is sent to the
// renderer; a panel that lets anything through hides nothing.
TEST_F(DrawOrderTest, AnOpaquePanelOverTheWholeScreenDropsWhatItHides) {
    struct Case {
        const char* label;
        Color color;
        const char* sprite;
        Vector2 size;
        bool hides;
    };
    // At half scale 1400 x 2400 becomes 700 x 1200 pixels and covers the 540 x 960 window, while
    // 1000 x 1800 becomes 500 x 900 and leaves a border. Each refused row breaks just one
    // condition: colour, sprite or size.
    const Case cases[] = {
        {"opaque, larger than the screen", Color::Black(), "white", {1400.0f, 2400.0f}, true},
        {"see-through colour", Color::Black().WithAlpha(0.9f), "white", {1400.0f, 2400.0f}, false},
        {"rounded corners let the world through", Color::Black(), "rounded", {1400.0f, 2400.0f}, false},
        {"smaller than the screen", Color::Black(), "white", {1000.0f, 1800.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Node* tile = Node::Create("Tile");
        tile->AddComponent<SpriteRenderer>(Sprites::Get("card"));
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* label = Node::Create("Behind", canvas);
        label->AddComponent<Text>("under the menu");
        Node* cover = Node::Create("Cover", canvas);
        cover->AddComponent<RectTransform>()->SizeDelta(c.size);
        auto* image = cover->AddComponent<Image>(Sprites::Get(c.sprite));
        image->SetColor(c.color);
        Node::Create("Title", cover)->AddComponent<Text>("Domino");
        StepFrame();

        const std::vector<std::string> drawn = DrawnNames();
        const std::vector<std::string> onTop = {"Cover", "Title"};
        if (c.hides) {
            EXPECT_EQ(drawn, onTop);
            // The camera's background is hidden as well, so the frame asks for none.
            EXPECT_EQ(runtime->Extension<RenderSystem>().LastFrame().background, nullptr);
        } else {
            // Tile, Behind, Cover and Title are all still sent.
            EXPECT_EQ(drawn.size(), 4u);
        }
        Node::Destroy(tile);
        Node::Destroy(canvas);
        // Clears this case's nodes before the next scene is built; leftovers would change its
        // count. The camera from SetUp stays.
        StepFrame();
    }
}

}  // namespace
