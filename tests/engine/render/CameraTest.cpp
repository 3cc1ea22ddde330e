/*
 * Tests the camera's conversion between pixels and world points in both directions, and which
 * camera counts as the main one. The screen size is set before converting, because the scale comes
 * from the screen height and the orthographic size together.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

class CameraTest : public EngineFixture {};

TEST_F(CameraTest, ConvertsBetweenScreenPixelsAndWorldPoints) {
    Screen::SetSize(1080, 1920);
    Node* node = Node::Create("Camera");
    node->Position({2.0f, -1.0f, -10.0f});
    auto* camera = node->AddComponent<Camera>();
    camera->OrthographicSize(4.0f);  // 8 units over 1920 pixels: 240 pixels a unit
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    const Case cases[] = {
        {{540, 960, 0}, {2, -1, -10}},      // centre of the screen
        {{0, 0, 10}, {-0.25f, -5, 0}},      // lower-left corner, 10 in front of the camera
        {{1080, 1920, 10}, {4.25f, 3, 0}},  // upper-right corner (y grows upwards)
        {{780, 720, 10}, {3, -2, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    EXPECT_NEAR(camera->Aspect(), 0.5625f, 1e-6f);
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* first = Node::Create("First")->AddComponent<Camera>();
    auto* second = Node::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    first->GetNode()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    // A frame is stepped before the next check, so the test does not rely on the node vanishing at
    // once.
    Node::Destroy(second->GetNode());
    StepFrame();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
