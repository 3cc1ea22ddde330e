/*
 * Checks where the grid and the vertical group put their children, inside a 400 x 300 root centred
 * on the origin. Each test sets up a group, adds children and forces a rebuild, then compares the
 * children's centres in the root's coordinates, where y grows upwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

class LayoutGroupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Node::Create("Root");
        root->AddComponent<RectTransform>()->SizeDelta({400.0f, 300.0f});  // x -200..200, y -150..150
    }
    std::vector<Node*> Children(int count, Vector2 size = {50, 50}) {
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) {
            Node* node = Node::Create("Child", root);
            node->AddComponent<RectTransform>()->SizeDelta(size);
            nodes.push_back(node);
        }
        return nodes;
    }
    Node* root = nullptr;
};

TEST_F(LayoutGroupTest, GridFillsRowsFromTheUpperLeft) {
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->CellSize({100, 60});
    grid->Spacing({10, 20});
    grid->ConstraintCount(3);
    const std::vector<Node*> nodes = Children(5);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // The first centre is half a cell in from the corner (-200, 150): (-150, 120). Each column
    // adds 100 + 10 to x and each row takes 60 + 20 off y, so the fourth child starts the second
    // row at (-150, 40).
    const Vector2 expected[] = {{-150, 120}, {-40, 120}, {70, 120}, {-150, 40}, {-40, 40}};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->LocalPosition().XY(), expected[i]) << i;
        EXPECT_EQ(nodes[i]->GetComponent<RectTransform>()->Size(), (Vector2{100, 60}));
    }
}

TEST_F(LayoutGroupTest, ASwitchedOffGridLeavesTheChildrenWhereTheyAre) {
    auto* grid = root->AddComponent<GridLayoutGroup>();
    grid->CellSize({100, 60});
    grid->ConstraintCount(2);
    std::vector<Node*> nodes = Children(3);
    StepFrame();
    const Vector3 third = nodes[2]->LocalPosition();
    grid->Enabled(false);
    // The first child leaves; without the grid the others do not close the gap.
    nodes[0]->SetParent(nullptr);
    StepFrame();
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    EXPECT_EQ(nodes[2]->LocalPosition(), third);
    grid->Enabled(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // With two columns the third child began the second row; now it is second in the first row,
    // one cell width right of -150.
    EXPECT_EQ(nodes[2]->LocalPosition().XY(), (Vector2{-50, 120}));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksFromTheTopAndCanFitItsHeight) {
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->Spacing(10);
    column->Padding({5, 5, 20, 20});
    column->ControlChildWidth(true);
    std::vector<Node*> nodes = Children(2, {50, 40});
    nodes[1]->GetComponent<RectTransform>()->SizeDelta({50, 80});
    column->RebuildNow();
    // The padding puts the top at 130: the first child, 40 high, is centred at 110 and ends at 90;
    // after the spacing of 10 the second, 80 high, is centred at 40.
    EXPECT_EQ(nodes[0]->LocalPosition().XY(), (Vector2{0, 110}));
    EXPECT_EQ(nodes[1]->LocalPosition().XY(), (Vector2{0, 40}));
    EXPECT_EQ(nodes[0]->GetComponent<RectTransform>()->Size().x, 390.0f);

    column->FitHeightToContent(true);
    column->RebuildNow();
    // Padding, children and spacing together: 20 + 40 + 10 + 80 + 20 = 170.
    EXPECT_EQ(root->GetComponent<RectTransform>()->Size().y, 170.0f);
}

}  // namespace
