/*
 * Asks a question, changes something the answer depends on, and asks again, so that an answer kept
 * from the first time shows up as wrong. This is done for component lookups, searches by name,
 * activity in the hierarchy and rectangle sizes. The last test covers frames that are laid out
 * without listing drawing commands. Most checks run with no frame in between, so a change has to
 * count at once and not at the next step.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

// Component lookups, activity in the hierarchy and interface rectangles are remembered between
// frames; each must follow the change that makes the remembered answer wrong.
class RememberedLookupsTest : public EngineFixture {};

TEST_F(RememberedLookupsTest, AComponentAddedAfterALookupIsFoundByItsTypeAndItsBases) {
    Node* node = Node::Create("Label");
    // These misses matter as much as hits: a remembered "none" has to be forgotten once a
    // component is added. Without the two lookups here, the ones after AddComponent would be first
    // lookups and prove nothing.
    EXPECT_EQ(node->GetComponent<Graphic>(), nullptr);
    EXPECT_EQ(node->GetComponent<RectTransform>(), nullptr);
    auto* text = node->AddComponent<Text>("hello");
    EXPECT_EQ(node->GetComponent<Graphic>(), text);
    EXPECT_EQ(node->GetComponent<Text>(), text);
    EXPECT_EQ(node->GetComponent<Image>(), nullptr);
    ASSERT_NE(node->GetComponent<RectTransform>(), nullptr);  // a graphic brings its rectangle
    EXPECT_EQ(node->GetComponent<RectTransform>(), text->Rect());
    // The text can be reached both as Text and as Graphic, but going through the graphics must
    // visit it once.
    int graphics = 0;
    node->ForEachComponent<Graphic>([&graphics](Graphic*) { ++graphics; });
    EXPECT_EQ(graphics, 1);
}

TEST_F(RememberedLookupsTest, AFindByNameFollowsNewNodesRenamesHidingAndDestruction) {
    EXPECT_EQ(Node::Find("Dialog"), nullptr);
    Node* dialog = Node::Create("Dialog");
    EXPECT_EQ(Node::Find("Dialog"), dialog) << "a new root";
    Node* holder = Node::Create("Holder");
    Node* inner = Node::Create("Inner", holder);
    EXPECT_EQ(Node::Find("Answer"), nullptr);
    inner->Name("Answer");
    EXPECT_EQ(Node::Find("Answer"), inner) << "a rename";
    holder->SetActive(false);
    EXPECT_EQ(Node::Find("Answer"), nullptr) << "hidden with its parent";
    holder->SetActive(true);
    EXPECT_EQ(Node::Find("Answer"), inner);
    Node::Destroy(dialog);
    // Find stops returning the node as soon as Destroy is called, before any frame has run.
    EXPECT_EQ(Node::Find("Dialog"), nullptr) << "marked for destruction";
    StepFrame();
    Node* again = Node::Create("Dialog", holder);
    EXPECT_EQ(Node::Find("Dialog"), again) << "a new child";
    // Both nodes are roots named "Answer" after the next line. `holder` has been a root for
    // longer, so it comes first in the search, although `inner` had the name before it.
    inner->SetParent(nullptr);
    holder->Name("Answer");
    EXPECT_EQ(Node::Find("Answer"), holder) << "the first root of that name, searched in order";
}

TEST_F(RememberedLookupsTest, ActivityInTheHierarchyFollowsAncestorsAndNewParents) {
    Node* top = Node::Create("Top");
    Node* middle = Node::Create("Middle", top);
    Node* leaf = Node::Create("Leaf", middle);
    Node* elsewhere = Node::Create("Elsewhere");
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    top->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(middle->ActiveInHierarchy());
    // The leaf's own flag was never touched. Its answer changes only because `top`, which is
    // inactive, is no longer among its ancestors.
    leaf->SetParent(elsewhere);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    elsewhere->SetActive(false);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    leaf->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    // `middle` answered false while `top` was hidden. Showing `top` again must undo that answer
    // two levels up from where `leaf` used to be, without a call on `middle` itself.
    top->SetActive(true);
    EXPECT_TRUE(middle->ActiveInHierarchy());
}

TEST_F(RememberedLookupsTest, AStretchedRectangleFollowsItsParentsSizeAndANewParent) {
    Node* outer = Node::Create("Outer");
    auto* outerRect = outer->AddComponent<RectTransform>();
    outerRect->SizeDelta({400, 200});
    Node* inner = Node::Create("Inner", outer);
    auto* innerRect = inner->AddComponent<RectTransform>();
    // With anchors at opposite corners of the parent, the size is the parent's size plus
    // SizeDelta: 400 - 20 = 380 wide, and later 600 - 20 = 580 by 300 - 20 = 280.
    innerRect->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f});
    innerRect->SizeDelta({-20, -20});
    EXPECT_FLOAT_EQ(innerRect->GetRect().width, 380.0f);

    outerRect->SizeDelta({600, 300});
    EXPECT_FLOAT_EQ(innerRect->GetRect().width, 580.0f);
    EXPECT_FLOAT_EQ(innerRect->GetRect().height, 280.0f);

    Node* other = Node::Create("Other");
    other->AddComponent<RectTransform>()->SizeDelta({100, 50});
    // SetParent keeps the world placement but not the size: the new parent gives 100 - 20 = 80,
    // and no parent at all gives 0 - 20 = -20.
    inner->SetParent(other);
    EXPECT_FLOAT_EQ(innerRect->GetRect().width, 80.0f);
    inner->SetParent(nullptr);
    EXPECT_FLOAT_EQ(innerRect->GetRect().width, -20.0f);  // no parent: an empty one at the origin
}

// Headless runs list no drawing that nobody sees, but the interface still moves as it would.
TEST_F(RememberedLookupsTest, UnseenFramesAreLaidOutButNotListed) {
    auto& renderer = runtime->Extension<RenderSystem>();
    renderer.SkipUnseenFrames(true);
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<Canvas>();
    Node* corner = Node::Create("Corner", canvasNode);
    auto* rect = corner->AddComponent<RectTransform>();
    // Both anchors are the parent's upper right corner. Measured from the canvas's centre, that
    // corner lies half the canvas's width and height away, which is the value expected below.
    rect->SetAnchors({1, 1}, {1, 1}, {1, 1});
    corner->AddComponent<Image>(nullptr);
    StepFrame();
    // The frame still counts as presented although its command list stays empty, so the frame
    // count cannot tell whether anything was drawn.
    const std::uint64_t presented = renderer.PresentedFrames();
    EXPECT_GT(presented, 0u);
    EXPECT_TRUE(renderer.LastFrame().commands.empty());
    // The canvas is laid out: the corner sits at the canvas's upper right corner.
    const Vector2 half = canvasNode->GetComponent<Canvas>()->Size() * 0.5f;
    EXPECT_FLOAT_EQ(corner->LocalPosition().x, half.x);
    EXPECT_FLOAT_EQ(corner->LocalPosition().y, half.y);

    renderer.SkipUnseenFrames(false);
    rect->SizeDelta({50, 50});
    StepFrame();
    // With skipping off, the one image in the tree gives exactly one command.
    EXPECT_EQ(renderer.LastFrame().commands.size(), 1u);
}

}  // namespace
