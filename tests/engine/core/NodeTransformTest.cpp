/*
 * Builds small node trees and compares local values with the world values derived from them.
 * Position, rotation and scale pass down from parent to child, SetParent converts or keeps the
 * local values depending on its second argument, and activity and sibling order follow the tree.
 */
#include <cmath>

#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Node;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using NodeTransformTest = EngineFixture;

TEST_F(NodeTransformTest, WorldPositionComposesRotationAndScaleOfParents) {
    Node* parent = Node::Create("parent");
    parent->LocalPosition({10, 0, 0});
    parent->LocalEulerAngles({0, 0, 90});
    parent->LocalScale({2, 2, 1});
    Node* child = Node::Create("child", parent);
    child->LocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about z to (0, 2, 0),
    // then moved by the parent's (10, 0, 0), giving (10, 2, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(child->EulerAngles(), {0, 0, 90});
    ExpectNear(child->LossyScale(), {2, 2, 1});
}

TEST_F(NodeTransformTest, ChangingParentKeepsTheWorldPlacementByDefault) {
    Node* rotated = Node::Create("rotated");
    rotated->LocalPosition({-3, 5, 0});
    rotated->LocalEulerAngles({0, 0, 30});
    rotated->LocalScale({0.5f, 0.5f, 1});
    Node* tile = Node::Create("tile");
    tile->LocalPosition({4, 1, 2});
    tile->LocalEulerAngles({0, 0, 270});

    // To keep a world scale of 1 under a parent scaled by 0.5, the tile's local scale becomes 1 /
    // 0.5 = 2.
    tile->SetParent(rotated);
    ExpectNear(tile->Position(), {4, 1, 2});
    ExpectNear(tile->EulerAngles(), {0, 0, 270});
    ExpectNear(tile->LossyScale(), {1, 1, 1});
    EXPECT_EQ(tile->Parent(), rotated);

    Node* other = Node::Create("other");
    // With `false` the local values are carried over as they are, so the 2 worked out under
    // `rotated` is still there under `other`.
    tile->SetParent(other, false);
    ExpectNear(tile->LocalScale(), {2, 2, 1});
}

TEST_F(NodeTransformTest, EulerAnglesAreReportedInZeroTo360) {
    Node* node = Node::Create("node");
    node->LocalEulerAngles({-90, 360, 450});
    // Whole turns are added or taken away: -90 + 360 = 270, 360 - 360 = 0 and 450 - 360 = 90.
    ExpectNear(node->LocalEulerAngles(), {270, 0, 90});
}

TEST_F(NodeTransformTest, ActivationFollowsTheHierarchyAndFindSkipsInactiveNodes) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    EXPECT_EQ(Node::Find("child"), child);
    root->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(Node::Find("child"), nullptr);
    // FindChild on a known parent still reaches a hidden node, unlike the search by name through
    // Find.
    EXPECT_EQ(root->FindChild("child"), child);
}

TEST_F(NodeTransformTest, SiblingOrderCanBeChanged) {
    Node* root = Node::Create("root");
    Node* a = Node::Create("a", root);
    Node* b = Node::Create("b", root);
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(a->SiblingIndex(), 1);
}

}  // namespace
