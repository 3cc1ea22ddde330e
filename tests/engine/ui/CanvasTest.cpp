#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

class CanvasTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Node* cameraNode = Node::Create("Camera");
        cameraNode->Position({3.0f, -2.0f, -10.0f});
        camera = cameraNode->AddComponent<Camera>();
        camera->OrthographicSize(4.0f);
        canvas = Node::Create("Canvas")->AddComponent<Canvas>();
    }
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, FitsTheReferenceScreenIntoEveryWindow) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    };
    const Case cases[] = {
        {540, 960, 0.5f, {1080, 1920}},       // the default window: half the reference
        {1080, 1920, 1.0f, {1080, 1920}},     // the reference itself
        {1080, 1080, 0.5625f, {1920, 1920}},  // square: height decides, more units across
        {800, 600, 0.3125f, {2560, 1920}},    // landscape
        {500, 2000, 500.0f / 1080.0f, {1080, 2000 * 1080.0f / 500.0f}},  // tall: width decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        runtime->Extension<CanvasSystem>().UpdateLayout();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01f);
    }
}

TEST_F(CanvasTest, InterfaceNodesLandWhereTheCameraShowsThem) {
    Screen::SetSize(540, 960);
    Node* node = Node::Create("Corner", canvas->GetNode());
    auto* rect = node->AddComponent<RectTransform>();
    rect->SetAnchors({1, 0}, {1, 0}, {0.5f, 0.5f});
    rect->AnchoredPosition({-100.0f, 200.0f});
    StepFrame();
    // 100 reference pixels from the right and 200 from the bottom, at half scale.
    const Vector3 screen = camera->WorldToScreenPoint(node->Position());
    EXPECT_NEAR(screen.x, 540.0f - 50.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 100.0f, 1e-3f);
    EXPECT_NEAR(node->Position().z, 0.0f, 1e-5f);  // plane distance 10 in front of the camera at -10

    // The camera moves and zooms: the canvas follows, the node keeps its place on the screen.
    camera->GetNode()->Position({-5.0f, 7.0f, -10.0f});
    camera->OrthographicSize(9.0f);
    StepFrame();
    const Vector3 after = camera->WorldToScreenPoint(node->Position());
    EXPECT_NEAR(after.x, 490.0f, 1e-3f);
    EXPECT_NEAR(after.y, 100.0f, 1e-3f);
}

}  // namespace
