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
        cam->OrthographicSize(2.0f);
        controller = node->AddComponent<CameraController>(cam);
    }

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

}  // namespace
