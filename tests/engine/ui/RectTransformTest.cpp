/*
 * Checks how anchors, pivot, anchored position and size delta become a node's local position and
 * size, and how the values are read back. The fixture builds a 400 x 200 parent; each test puts
 * children or a new node under it, sets the layout through the component and reads the result from
 * the component, its node or both. Where the parent is resized or replaced, the child gets a Sync
 * before its node's position is read.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace {
using Engine::Node;
using Engine::RectTransform;
using Engine::Vector2;

class RectTransformTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        parentNode = Node::Create("Parent");
        parent = parentNode->AddComponent<RectTransform>();
        parent->SizeDelta({400.0f, 200.0f});
    }
    RectTransform* Child(Node* under = nullptr) {
        Node* node = Node::Create("Child", under != nullptr ? under : parentNode);
        return node->AddComponent<RectTransform>();
    }

    Node* parentNode = nullptr;
    RectTransform* parent = nullptr;
};

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vector2 expectedLocal, expectedSize;
};

TEST_F(RectTransformTest, PlacesThePivotFromAnchorsPivotAndAnchoredPosition) {
    // The parent is 400 x 200 around its centre pivot: x -200..200, y -100..100.
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 60}, {10, 20}, {50, 60}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {15, -25}, {80, 40}, {-185, 75}, {80, 40}},
        {"bottom-right, pivot centre",
         {1, 0},
         {1, 0},
         {0.5f, 0.5f},
         {-50, 30},
         {100, 60},
         {150, -70},
         {100, 60}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {0, 0}, {360, 180}},
        {"stretched, pivot bottom-left", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {0, 0}, {-195, -95}, {400, 200}},
        {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}, {0, 90}, {400, 50}},
    };
    // Size is the anchor span plus sizeDelta; position is the pivot's share of the way between the
    // anchors plus the anchored position. For "top band" the span is 400 x 0, so the size is 400 +
    // 0 by 0 + 50. Its reference point is x -200 + 0.5 * 400 = 0, y 100, and adding (0, -10) gives
    // (0, 90).
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* child = Child();
        child->SetAnchors(c.anchorMin, c.anchorMax, c.pivot);
        child->SizeDelta(c.sizeDelta);
        child->AnchoredPosition(c.anchored);
        const Engine::Vector3 local = child->GetNode()->LocalPosition();
        EXPECT_NEAR(local.x, c.expectedLocal.x, 1e-4f);
        EXPECT_NEAR(local.y, c.expectedLocal.y, 1e-4f);
        EXPECT_NEAR(child->Size().x, c.expectedSize.x, 1e-4f);
        EXPECT_NEAR(child->Size().y, c.expectedSize.y, 1e-4f);
        // The rectangle in the node's own space has the pivot at the origin.
        EXPECT_NEAR(child->GetRect().x, -c.pivot.x * c.expectedSize.x, 1e-4f);
    }
}

TEST_F(RectTransformTest, MovingTheNodeIsReadBackAsTheAnchoredPosition) {
    RectTransform* child = Child();
    child->SetAnchors({0, 0}, {0, 0}, {0.5f, 0.5f});
    child->AnchoredPosition({50, 50});  // local (-150, -50)
    // Both anchors sit at the parent's lower-left corner (-200, -100), so local (-100, 0) reads
    // back as (100, 100). Depth plays no part in the layout and must come through unchanged.
    child->GetNode()->LocalPosition({-100.0f, 0.0f, 3.0f});
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{100, 100}));
    EXPECT_EQ(child->GetNode()->LocalPosition().z, 3.0f);
}

TEST_F(RectTransformTest, AParentResizeKeepsTheAnchoredPositionAndStretchedSizes) {
    RectTransform* corner = Child();
    corner->SetAnchors({1, 1}, {1, 1}, {1, 1});
    corner->AnchoredPosition({-10, -10});
    RectTransform* fill = Child();
    fill->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f});
    fill->SizeDelta({0, 0});

    // The parent's top-right corner moves from (200, 100) to (300, 150), so the corner child lands
    // 10 inside it, at (290, 140). The fill child has a zero size delta and takes the full 600 x
    // 300.
    parent->SizeDelta({600.0f, 300.0f});
    corner->Sync();
    EXPECT_EQ(corner->GetNode()->LocalPosition().XY(), (Vector2{290, 140}));
    EXPECT_EQ(corner->AnchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(fill->Size(), (Vector2{600, 300}));
}

TEST_F(RectTransformTest, ANewParentKeepsThePlaceOnScreen) {
    RectTransform* child = Child();
    child->SetAnchors({0, 0}, {0, 0}, {0.5f, 0.5f});
    child->AnchoredPosition({100, 100});
    const Engine::Vector3 world = child->GetNode()->Position();

    Node* other = Node::Create("Other");
    other->AddComponent<RectTransform>()->SizeDelta({100.0f, 100.0f});
    other->LocalPosition({30.0f, 40.0f, 0.0f});
    child->GetNode()->SetParent(other);
    child->Sync();
    EXPECT_EQ(child->GetNode()->Position(), world);
    // Local (-130, -40), measured from the new parent's lower-left corner (-50, -50).
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{-80, 10}));
}

TEST_F(RectTransformTest, ANewRectangleStartsAtItsAnchorPoint) {
    Node* node = Node::Create("Fresh", parentNode);
    // An x and y set before the component is added are replaced by the anchor point; z is kept.
    node->LocalPosition({70.0f, 80.0f, 2.0f});
    auto* rect = node->AddComponent<RectTransform>();
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(node->LocalPosition(), (Engine::Vector3{0.0f, 0.0f, 2.0f}));
}

TEST_F(RectTransformTest, SetSizeWorksWithStretchedAnchors) {
    RectTransform* child = Child();
    child->SetAnchors({0, 0}, {1, 0}, {0.5f, 0});
    // SetSize has to take off the anchor span: the width gives 300 - 400 = -100, while the height
    // anchors coincide, so 80 - 0 stays 80.
    child->SetSize({300.0f, 80.0f});
    EXPECT_EQ(child->SizeDelta(), (Vector2{-100, 80}));
    EXPECT_EQ(child->Size(), (Vector2{300, 80}));
}

}  // namespace
