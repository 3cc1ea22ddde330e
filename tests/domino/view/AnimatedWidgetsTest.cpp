/*
 * Drives a button, a text fade and a sliding panel through simulated frames and checks what has
 * happened after a given time. Tests build their nodes under a canvas, start an action, step the
 * clock and then read a click count, an alpha or a position. Starting an action is not enough:
 * pointer events, delays and movements advance only while frames are stepped. The panel tests run
 * one frame first, in which the panel goes to its hidden place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/AnimatedTextView.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using namespace VornTemplates::Domino::View;
using Engine::Node;
using Engine::Vector2;
using Direction = DynamicPanelView::MoveDirection;

// Seconds per frame, so a wait of 0.12 s is about twelve frames.
constexpr double kStep = 0.01;

// A 1080 x 1920 canvas on the default 540 x 960 screen: canvas centre is screen (270, 480).
class AnimatedWidgetsTest : public GameFixture {
protected:
    void SetUp() override {
        // The base class makes the runtime, so it has to run before any node is created.
        GameFixture::SetUp();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    Node* MakeRect(const char* name, Vector2 size, Node* parent) {
        Node* node = Node::Create(name, parent);
        node->AddComponent<Engine::RectTransform>()->SetSize(size);
        return node;
    }

    AnimatedButtonView* MakeButton() {
        Node* node = MakeRect("Button", {200.0f, 100.0f}, canvas);
        node->AddComponent<Engine::Image>();
        auto* button = node->AddComponent<AnimatedButtonView>();
        // The listener counts the button's answers, not the pointer events, so clicks stays at 0
        // until the delay has run out.
        button->OnClick().AddListener([this] { ++clicks; });
        return button;
    }

    DynamicPanelView* MakePanel(Direction direction, Vector2 rest, Vector2 anchor = {0.5f, 0.5f}) {
        Node* node = MakeRect("Panel", {800.0f, 600.0f}, canvas);
        auto* rect = node->GetComponent<Engine::RectTransform>();
        // A position is counted from the anchor point, so the anchor is set first and the rest
        // position afterwards.
        rect->SetAnchors(anchor, anchor, {0.5f, 0.5f});
        rect->SetSize({800.0f, 600.0f});
        rect->AnchoredPosition(rest);
        auto* panel = node->AddComponent<DynamicPanelView>();
        // Must be set before the first frame, because the hidden place depends on the direction.
        // Opening later brings the panel back to the rest position given above.
        panel->_moveDirection = direction;
        return panel;
    }

    static Vector2 Anchored(DynamicPanelView* panel) {
        return panel->GetNode()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }

    static void Click() {
        // Pressing and releasing at the canvas centre, where the button lies, makes one click. It
        // is delivered with the next frame.
        Engine::EventSystem::Current().PointerDown({270.0f, 480.0f});
        Engine::EventSystem::Current().PointerUp({270.0f, 480.0f});
    }

    Node* canvas = nullptr;
    int clicks = 0;
};

TEST_F(AnimatedWidgetsTest, ASecondClickInsideTheDelayRestartsItAndActsOnce) {
    MakeButton();
    Click();
    StepFrame(kStep);  // delivered: the delay starts here
    StepSeconds(0.05, kStep);
    Click();
    StepFrame(kStep);
    // About 0.14 s have now passed since the first delay began, but only 0.08 s since the second.
    // A first delay left running would have acted by now; the second acts within the next 0.03 s.
    StepSeconds(0.08, kStep);
    EXPECT_EQ(clicks, 0) << "the first click's delay must have been dropped";
    StepSeconds(0.03, kStep);
    EXPECT_EQ(clicks, 1);
    // A long further wait would bring out a second action that was merely late.
    StepSeconds(0.5, kStep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedWidgetsTest, ANonInteractableButtonStillActsAfterTheDelay) {
    MakeButton()->Interactable(false);
    Click();
    StepSeconds(0.12, kStep);
    EXPECT_EQ(clicks, 1);
}

// A paused game holds the button's answer but not a text fade.
TEST_F(AnimatedWidgetsTest, PauseHoldsTheClickButNotTheFade) {
    MakeButton();
    Node* label = MakeRect("Label", {200.0f, 50.0f}, canvas);
    auto* text = label->AddComponent<Engine::Text>();
    auto* fading = label->AddComponent<AnimatedTextView>();
    // The label lies over the middle of the button, so it must not take the click meant for it.
    text->RaycastTarget(false);

    Engine::Time::TimeScale(0.0f);
    Click();
    fading->CrossFadeAlpha(0.0f, 0.3f);
    // A full second of frames passes with game time standing still: far more than the button's
    // delay, and enough for the 0.3 s fade to finish.
    StepSeconds(1.0, kStep);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);

    Engine::Time::TimeScale(1.0f);
    // There is no new click here. The one made during the pause was kept and acts once time runs
    // again.
    StepSeconds(0.12, kStep);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatedWidgetsTest, SetAlphaStopsARunningFade) {
    Node* label = MakeRect("Label", {200.0f, 50.0f}, canvas);
    auto* text = label->AddComponent<Engine::Text>();
    auto* fading = label->AddComponent<AnimatedTextView>();
    fading->CrossFadeAlpha(0.0f, 0.3f);
    StepSeconds(0.1, kStep);
    fading->SetAlpha(1.0f);
    // The fade had 0.2 s left. Had it gone on, the alpha would be 0 by the end of this wait.
    StepSeconds(0.5, kStep);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
}

TEST_F(AnimatedWidgetsTest, PanelHidesJustPastItsEdge) {
    struct Case {
        Direction direction;
        Vector2 anchor;
        Vector2 hidden;
    };
    // Canvas 1080 x 1920, panel 800 x 600: its far edge lands on the canvas edge, counted from the
    // point it is anchored to.
    const Vector2 centre{0.5f, 0.5f};
    const Vector2 bottom{0.5f, 0.0f};
    const Vector2 left{0.0f, 0.5f};
    // From the centre, Right is half the canvas plus half the panel: 540 + 400 = 940, and Up is
    // 960 + 300 = 1260. Anchored at the bottom edge, Down needs only the half panel, -300, while
    // Up needs 1920 + 300 = 2220. The left anchor works the same way across: -400 and 1080 + 400 =
    // 1480.
    const Case cases[] = {
        {Direction::Right, centre, {940.0f, 0.0f}}, {Direction::Left, centre, {-940.0f, 0.0f}},
        {Direction::Up, centre, {0.0f, 1260.0f}},   {Direction::Down, centre, {0.0f, -1260.0f}},
        {Direction::Down, bottom, {0.0f, -300.0f}}, {Direction::Up, bottom, {0.0f, 2220.0f}},
        {Direction::Left, left, {-400.0f, 0.0f}},   {Direction::Right, left, {1480.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The rest lies 100 up, yet a panel that hides sideways ends at y 0: the hidden place
        // takes nothing from the rest position.
        DynamicPanelView* panel = MakePanel(c.direction, {0.0f, 100.0f}, c.anchor);
        StepFrame(kStep);
        EXPECT_EQ(Anchored(panel), c.hidden)
            << static_cast<int>(c.direction) << " anchored at " << c.anchor.x << ", " << c.anchor.y;
        Node::Destroy(panel->GetNode());
        StepFrame(kStep);
    }
}

TEST_F(AnimatedWidgetsTest, PanelWithoutCanvasHidesAtTheOrigin) {
    Node* node = Node::Create("Loose");
    // Starts away from the origin, so that ending there proves the panel was moved. With no canvas
    // there is no edge to measure from.
    node->AddComponent<Engine::RectTransform>()->AnchoredPosition({50.0f, 50.0f});
    auto* panel = node->AddComponent<DynamicPanelView>();
    StepFrame(kStep);
    EXPECT_EQ(panel->CalculateOutsidePosition(), Engine::Vector3{});
    EXPECT_EQ(Anchored(panel), Vector2{});
}

TEST_F(AnimatedWidgetsTest, PanelSlidesDownIntoViewAndBack) {
    DynamicPanelView* panel = MakePanel(Direction::Down, {0.0f, 100.0f});
    StepFrame(kStep);
    int opened = 0;
    panel->Open([&opened] { ++opened; });
    // IsOpen changes with the call, not at the end of the slide; Close below does the same.
    EXPECT_TRUE(panel->IsOpen());
    StepSeconds(0.1, kStep);
    const Vector2 midway = Anchored(panel);
    EXPECT_GT(midway.y, -1260.0f);
    EXPECT_LT(midway.y, 100.0f);
    StepSeconds(0.2, kStep);
    EXPECT_EQ(Anchored(panel), (Vector2{0.0f, 100.0f}));
    // The callback belongs to one Open. Closing afterwards must not run it again, which the last
    // line of this test checks.
    EXPECT_EQ(opened, 1);

    panel->Close();
    EXPECT_FALSE(panel->IsOpen());
    StepSeconds(0.3, kStep);
    EXPECT_EQ(Anchored(panel), (Vector2{0.0f, -1260.0f}));
    EXPECT_EQ(opened, 1);
}

TEST_F(AnimatedWidgetsTest, CloseDuringASlideInRunsItsCompletionAndTurnsBack) {
    DynamicPanelView* panel = MakePanel(Direction::Down, {0.0f, 100.0f});
    StepFrame(kStep);
    int opened = 0;
    panel->Open([&opened] { ++opened; });
    StepSeconds(0.1, kStep);
    const float reached = Anchored(panel).y;
    panel->Close();
    // No frame has run since Close, so the interrupted slide's callback was called inside Close
    // itself.
    EXPECT_EQ(opened, 1);
    StepFrame(kStep);
    const float after = Anchored(panel).y;
    // A panel that first jumped to its rest at 100 would now be above the point it had reached.
    EXPECT_LT(after, reached) << "it turns back from where it was, not from the rest";
    EXPECT_GT(after, -1260.0f);
    StepSeconds(0.3, kStep);
    EXPECT_EQ(Anchored(panel), (Vector2{0.0f, -1260.0f}));
    // The callback already ran when the slide was cut short, so the end of the way back must not
    // repeat it.
    EXPECT_EQ(opened, 1);
}

}  // namespace
