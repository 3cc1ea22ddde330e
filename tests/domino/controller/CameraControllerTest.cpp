/*
 * Drives the camera controller frame by frame and checks where the camera ends up after being told
 * which box of tiles to show. A fixture puts a camera and its controller on one node, on a screen
 * twice as high as it is wide. The tests send a request, step simulated time, then read position
 * and zoom back from the camera itself. Moves take time, so a result counts as final after Settle;
 * the interruption test reads it earlier on purpose.
 */
#include "domino/controller/CameraController.h"

#include "domino/controller/DependencyCache.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/GameFixture.h"

namespace {

using VornTemplates::Domino::Controller::CameraController;
using VornTemplates::Domino::Controller::DependencyCache;
using VornTemplates::Domino::Model::Bounds;

class CameraControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Engine::Screen::SetSize(500, 1000);  // aspect 0.5
        Engine::Node* node = Engine::Node::Create("Main Camera");
        node->LocalPosition({0, 0, -10});
        cam = node->AddComponent<Engine::Camera>();
        // The size has to be set before the controller is added: the reset test expects to come
        // back to this 2.
        cam->OrthographicSize(2.0f);
        controller = node->AddComponent<CameraController>(cam);
    }

    // 24 steps of 0.05 s, long enough for the moves in these tests to finish, so exact checks can
    // follow.
    void Settle() { StepSeconds(1.2, 0.05); }

    Engine::Camera* cam = nullptr;
    CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, RegistersItselfAndKeepsItsStartingDepth) {
    EXPECT_EQ(DependencyCache::CameraController(), controller);
    controller->AdjustCameraToBounds({{3, 2, 5}, {0, 0, 0}});
    Settle();
    EXPECT_FLOAT_EQ(cam->GetNode()->Position().z, -10.0f);
}

TEST_F(CameraControllerTest, FramesTheLaidTilesWithTheirMargins) {
    struct Case {
        const char* label;
        Bounds bounds;
        float x, y, size;
    };
    // A box is a centre and its half extents. With aspect 0.5 the expected sizes fit the larger of
    // half height + 3.3 and (half width + 1) / 0.5: the wide line gives max(4.3, 10) = 10, the
    // tall one max(6.3, 4) = 6.3. The camera sits 0.5 below the centre, so 2 becomes 1.5.
    const Case cases[] = {
        {"one tile at the origin", {{0, 0, 0}, {0, 0, 0}}, 0.0f, -0.5f, 3.3f},
        {"wide line: the width decides", {{1, 2, 0}, {4, 1, 0}}, 1.0f, 1.5f, 10.0f},
        {"tall line: the height decides", {{0, 0, 0}, {1, 3, 0}}, 0.0f, -0.5f, 6.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        controller->AdjustCameraToBounds(c.bounds);
        Settle();
        EXPECT_NEAR(cam->GetNode()->Position().x, c.x, 1e-4);
        EXPECT_NEAR(cam->GetNode()->Position().y, c.y, 1e-4);
        EXPECT_NEAR(cam->OrthographicSize(), c.size, 1e-4);
    }
}

TEST_F(CameraControllerTest, ANewRequestCancelsTheRunningOneAndStartsFromWhereTheCameraIs) {
    controller->AdjustCameraToBounds({{4, 0, 0}, {4, 1, 0}});
    StepSeconds(0.2, 0.05);
    const float midwayX = cam->GetNode()->Position().x;
    const float midwaySize = cam->OrthographicSize();
    // The camera must be caught on its way from 0 to 4; had it arrived already, the next request
    // would cancel nothing.
    ASSERT_GT(midwayX, 0.5f);
    ASSERT_LT(midwayX, 3.5f);

    controller->AdjustCameraToBounds({{0, 0, 0}, {0, 0, 0}});
    StepFrame(0.05);
    EXPECT_LT(cam->GetNode()->Position().x, midwayX) << "heads for the new target from where it was";
    EXPECT_LT(std::abs(cam->OrthographicSize() - midwaySize), 0.5f) << "no jump in the zoom";
    Settle();
    EXPECT_NEAR(cam->GetNode()->Position().x, 0.0f, 1e-4);
    EXPECT_NEAR(cam->OrthographicSize(), 3.3f, 1e-4);
}

TEST_F(CameraControllerTest, ResetGoesBackToTheOriginAndTheStartingSize) {
    controller->AdjustCameraToBounds({{2, 3, 0}, {4, 1, 0}});
    Settle();
    controller->Reset();
    Settle();
    EXPECT_NEAR(cam->GetNode()->Position().x, 0.0f, 1e-4);
    EXPECT_NEAR(cam->GetNode()->Position().y, 0.0f, 1e-4) << "not the shifted centre";
    EXPECT_NEAR(cam->OrthographicSize(), 2.0f, 1e-4);
}

// Where a board point shows, as a share of the screen height from the bottom.
float ShareOfHeight(const Engine::Camera* cam, float worldY) {
    // The orthographic size is half the visible height. At y 1.5 and size 10 the bottom is -8.5,
    // so a point at 2 shows at 10.5 / 20 = 0.525.
    const float bottom = cam->GetNode()->Position().y - cam->OrthographicSize();
    return (worldY - bottom) / (2.0f * cam->OrthographicSize());
}

TEST_F(CameraControllerTest, ABandOfTheScreenFramesTheLaidTilesInsideItAndTheWholeScreenAgainAfter) {
    const Bounds line{{1, 2, 0}, {4, 1, 0}};
    controller->AdjustCameraToBounds(line);
    Settle();
    const float wholeY = cam->GetNode()->Position().y;
    const float wholeSize = cam->OrthographicSize();

    struct Case {
        const char* label;
        float bottom, top;
    };
    const Case cases[] = {
        {"the upper half, over a panel", 0.5f, 1.0f},
        {"a thin band between a panel and the bar", 0.45f, 0.75f},
        {"the lower part", 0.0f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // No new box: the last one is framed again at once.
        controller->FrameWithin(c.bottom, c.top);
        Settle();
        const float low = ShareOfHeight(cam, line.center.y - line.extents.y);
        const float high = ShareOfHeight(cam, line.center.y + line.extents.y);
        EXPECT_GE(low, c.bottom - 1e-4f);
        EXPECT_LE(high, c.top + 1e-4f);
        EXPECT_NEAR((low + high) / 2.0f, (c.bottom + c.top) / 2.0f, 1e-4f) << "in the middle of the band";
        EXPECT_NEAR(cam->GetNode()->Position().x, 1.0f, 1e-4f);
        const float halfWidth = cam->OrthographicSize() * cam->Aspect();
        // Half the view's width must hold the line's 4, so the size cannot fall below 8 however
        // thin the band is.
        EXPECT_LE(line.extents.x, halfWidth) << "still the whole width";
    }

    // The full range must give back the first framing, where the line's centre sits at 0.525 and
    // not in the exact middle as in a band.
    controller->FrameWithin(0.0f, 1.0f);
    Settle();
    EXPECT_NEAR(cam->GetNode()->Position().y, wholeY, 1e-4f);
    EXPECT_NEAR(cam->OrthographicSize(), wholeSize, 1e-4f);
}

}  // namespace
