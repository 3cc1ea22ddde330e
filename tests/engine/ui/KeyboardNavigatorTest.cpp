/*
 * Sends key presses through the engine loop to a small menu and checks which control gets the
 * focus, what is clicked and where the focus frame lies. Each button appends its name to `clicks`,
 * so that list records both which controls were clicked and in what order. A key or a change to
 * the scene is followed by a stepped frame, in which the navigator can react and layout can
 * settle. Windows laid over the menu use a canvas with a higher sorting order and a full-screen
 * shade to put the buttons below out of reach.
 */
#include "engine/ui/KeyboardNavigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "support/KeyPresses.h"

namespace {
using namespace Engine;

// A 540 x 960 screen (canvas scale 0.5) with a menu of three buttons: "Top" above a row of "Left" and
// "Right", each 200 x 100 reference pixels, all counting their clicks. The frame is its own node.
class KeyboardNavigatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Node::Create("Camera")->AddComponent<Camera>();
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // Made out of reading order on purpose: the focus follows the screen, not the tree.
        right = MakeButton(canvas, "Right", {150.0f, -100.0f});
        // Larger y is higher on the screen, so 100 puts this above the two at -100, and x then
        // sets "Left" before "Right".
        top = MakeButton(canvas, "Top", {0.0f, 100.0f});
        left = MakeButton(canvas, "Left", {-150.0f, -100.0f});
        frame = Node::Create("Frame", canvas);
        frame->AddComponent<RectTransform>();
        navigator = Node::Create("Keys")->AddComponent<KeyboardNavigator>();
        navigator->Frame(frame);
        keys = std::make_unique<KeyPresses>(*runtime);
        // Gives the controls a frame to be laid out before a test sends its first key, as reading
        // order depends on their positions.
        StepFrame();
    }
    void TearDown() override {
        // `KeyPresses` was built from a reference to the runtime, so it goes before the base class
        // tears the engine down.
        keys.reset();
        EngineFixture::TearDown();
    }

    // The listener copies the name, because the parameter is only a reference that may be gone
    // when a click comes. It also holds `this`, so the fixture must outlive the clicks.
    Button* MakeButton(Node* parent, const std::string& name, Vector2 position) {
        Node* node = Node::Create(name, parent);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SizeDelta({200.0f, 100.0f});
        rect->AnchoredPosition(position);
        node->AddComponent<Image>();
        auto* button = node->AddComponent<Button>();
        button->OnClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // One key and one frame, so two calls in a row are two separate presses and never fall into
    // the same frame.
    void Press(int key) {
        keys->Tap(key);
        StepFrame();
    }

    // An empty string stands for no focus, which is unambiguous because the controls made here all
    // have names.
    std::string FocusedName() const {
        Selectable* focused = navigator->Focused();
        return focused != nullptr ? focused->GetNode()->Name() : "";
    }

    Button* top = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Node* frame = nullptr;
    KeyboardNavigator* navigator = nullptr;
    std::vector<std::string> clicks;
    std::unique_ptr<KeyPresses> keys;
};

TEST_F(KeyboardNavigatorTest, TabGoesRoundTheControlsInReadingOrderAndShiftTabGoesBack) {
    EXPECT_EQ(FocusedName(), "");
    EXPECT_FALSE(frame->ActiveSelf()) << "no frame before a key";
    std::vector<std::string> seen;
    // One press more than there are controls, so the fourth shows the wrap from "Right" back to
    // "Top".
    for (int i = 0; i < 4; ++i) {
        Press(KeyCode::Tab);
        seen.push_back(FocusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Top", "Left", "Right", "Top"}));

    // Shift stays down across the `Press` call and its frame. Going back from "Top" wraps to the
    // last control, "Right".
    keys->Hold(KeyCode::LeftShift);
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Right");
    keys->Release(KeyCode::LeftShift);
}

TEST_F(KeyboardNavigatorTest, EnterClicksTheFocusedControlAndTheFrameLiesOverIt) {
    Press(KeyCode::Return);
    EXPECT_TRUE(clicks.empty()) << "nothing focused, nothing clicked";
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));

    ASSERT_TRUE(frame->ActiveSelf());
    const Vector3 at = frame->Position();
    const Vector3 button = left->GetNode()->Position();
    EXPECT_NEAR(at.x, button.x, 1e-3f);
    EXPECT_NEAR(at.y, button.y, 1e-3f);
    // The margin is added on both sides, hence twice. The size is in reference pixels, so the
    // canvas scale of 0.5 does not enter into it.
    const Vector2 size = frame->GetComponent<RectTransform>()->Size();
    EXPECT_FLOAT_EQ(size.x, 200.0f + 2.0f * KeyboardNavigator::kFrameMargin);
    EXPECT_FLOAT_EQ(size.y, 100.0f + 2.0f * KeyboardNavigator::kFrameMargin);
}

TEST_F(KeyboardNavigatorTest, AWindowOverTheMenuKeepsTheFocusInsideIt) {
    Press(KeyCode::Tab);
    ASSERT_EQ(FocusedName(), "Top");
    // A window: a shade over the whole screen and one button of its own.
    Node* window = Node::Create("Window");
    window->AddComponent<Canvas>()->SortingOrder(5);
    Node* shade = Node::Create("Shade", window);
    auto* shadeRect = shade->AddComponent<RectTransform>();
    // Anchors at opposite corners stretch the shade over the whole canvas, so all three menu
    // buttons are covered. "Ok" is added after the shade and stays reachable.
    shadeRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    shade->AddComponent<Image>();
    MakeButton(window, "Ok", {0.0f, -300.0f});
    // No key is pressed here: the navigator has to notice by itself, in an ordinary frame, that
    // its control is covered.
    StepFrame();
    EXPECT_EQ(FocusedName(), "") << "the covered button lost the focus";
    EXPECT_FALSE(frame->ActiveSelf());

    // Just "Ok" counts, as the shade carries an image but no control. With one entry, Tab leads
    // back to the same button.
    ASSERT_EQ(navigator->Reachable().size(), 1u);
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Ok");
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Ok");
    Press(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));

    // Disabled controls are not reachable either.
    Node::Destroy(window);
    StepFrame();
    top->Interactable(false);
    // "Left" and "Right" remain. No frame passes after the button is disabled, so `Reachable` has
    // to reflect the change at once.
    EXPECT_EQ(navigator->Reachable().size(), 2u);
}

TEST_F(KeyboardNavigatorTest, KeysTakenElsewhereLeaveTheMenuAlone) {
    bool taken = false;
    // The callback reads `taken` by reference, so flipping the variable later changes the answer
    // without registering again.
    navigator->KeysTakenWhile([&taken] { return taken; });
    Press(KeyCode::Tab);
    ASSERT_EQ(FocusedName(), "Top");
    taken = true;
    StepFrame();
    EXPECT_FALSE(frame->ActiveSelf());
    // These presses would focus and click "Top" if they got through; the focus was dropped and
    // must not come back while the keys are taken.
    Press(KeyCode::Tab);
    Press(KeyCode::Return);
    EXPECT_EQ(FocusedName(), "");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardNavigatorTest, UntilAKeyGoesDownNobodyIsAskedWhoHoldsTheKeys) {
    int asked = 0;
    navigator->KeysTakenWhile([&asked] {
        ++asked;
        return false;
    });
    StepFrames(5);
    EXPECT_EQ(asked, 0) << "a game played by pointer alone pays for no keyboard focus";
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Top");
    EXPECT_GT(asked, 0);
    // Compared with a remembered count rather than a fixed number, so the test doesn't depend on
    // how often one frame asks.
    const int afterTab = asked;
    StepFrame();
    EXPECT_GT(asked, afterTab) << "a focused control is looked after every frame";
}

TEST_F(KeyboardNavigatorTest, EscapeClicksOnlyTheReachableControlMarkedAsTheWayOut) {
    Press(KeyCode::Escape);
    EXPECT_TRUE(clicks.empty()) << "no way out marked, nothing clicked";
    // No Tab has been pressed, so "Right" is clicked through its mark alone and needs no focus.
    auto* mark = right->GetNode()->AddComponent<CancelControl>();
    Press(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"})) << "whatever has the focus";
    mark->Enabled(false);
    Press(KeyCode::Escape);
    EXPECT_EQ(clicks.size(), 1u) << "a switched-off mark marks nothing";

    // A window over the menu: its own way out, and the covered one is out of reach.
    mark->Enabled(true);
    // The mark on "Right" is on again, so two ways out exist at once and only being covered rules
    // the first one out.
    Node* window = Node::Create("Window");
    window->AddComponent<Canvas>()->SortingOrder(5);
    Node* shade = Node::Create("Shade", window);
    shade->AddComponent<RectTransform>()->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    shade->AddComponent<Image>();
    MakeButton(window, "Cancel", {0.0f, -300.0f})->GetNode()->AddComponent<CancelControl>();
    StepFrame();
    Press(KeyCode::Escape);
    // "Right" is still the entry from the earlier press; the last Escape added "Cancel" and
    // nothing else.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Cancel"}));
}

TEST_F(KeyboardNavigatorTest, TabReachesASliderAndLeftAndRightMoveItATenthAtATimeAlsoWhenHeld) {
    // Put under the same parent as "Top", so it shares the canvas, and at y 300 it lies above the
    // buttons.
    Node* node = Node::Create("Volume", top->GetNode()->Parent());
    auto* rect = node->AddComponent<RectTransform>();
    rect->SizeDelta({300.0f, 40.0f});
    rect->AnchoredPosition({0.0f, 300.0f});
    node->AddComponent<Image>();
    auto* slider = node->AddComponent<Slider>();
    slider->Value(0.5f);
    StepFrame();

    Press(KeyCode::Tab);
    ASSERT_EQ(FocusedName(), "Volume") << "first in reading order";
    Press(KeyCode::RightArrow);
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
    // Two presses from 0.6 go through 0.5 to 0.4, which shows both directions use the same step.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::LeftArrow);
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-5f);

    // Held down: the press, then each repeat the system sends, one step apiece.
    keys->Hold(KeyCode::RightArrow);
    StepFrame();
    // From 0.4 the press itself gives 0.5, and the three repeats give 0.6, 0.7 and 0.8.
    for (int i = 0; i < 3; ++i) {
        keys->Repeat(KeyCode::RightArrow);
        StepFrame();
    }
    StepFrame();
    EXPECT_NEAR(slider->Value(), 0.8f, 1e-5f) << "a frame without a repeat adds nothing";
    keys->Release(KeyCode::RightArrow);
    // The key is already up, so this repeat must not carry the value on to 0.9.
    keys->Repeat(KeyCode::RightArrow);
    StepFrame();
    EXPECT_NEAR(slider->Value(), 0.8f, 1e-5f) << "a repeat after the release is stale";

    // Enter does nothing to a slider, and the arrows leave a focused button alone.
    Press(KeyCode::Return);
    Press(KeyCode::Tab);
    ASSERT_EQ(FocusedName(), "Top");
    Press(KeyCode::RightArrow);
    EXPECT_NEAR(slider->Value(), 0.8f, 1e-5f);
    // Covers both halves: Enter on the slider clicked nothing, and neither did the arrow on "Top".
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
