/*
 * Feeds pointer input to EventSystem and checks which node gets which event, in what order and at
 * what position. PointerDown, PointerMove and PointerUp only queue input; StepFrame delivers it,
 * so the checks on delivered events follow a frame. Recorder components write what they receive
 * into one shared list, which the tests read back by node name. Later tests put a Button, a Slider
 * or a Toggle on the same panel and check how it answers the same kind of input.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

// Shared by all recorders, so one list keeps the order of events across nodes. It outlives a test,
// which is why SetUp empties it.
std::vector<std::string> g_events;

// Writes every event it gets as "name:Event@x,y".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("Click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Note("Enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("Exit", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("BeginDrag", e); }
    void OnDrag(const PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("EndDrag", e); }

private:
    // The casts drop the fraction, so the expected strings hold whole pixels: a press at (270,
    // 480) on Front is written as "Front:Down@270,480".
    void Note(const char* what, const PointerEventData& e) {
        g_events.push_back(GetNode()->Name() + ":" + what + "@" +
                           std::to_string(static_cast<int>(e.position.x)) + "," +
                           std::to_string(static_cast<int>(e.position.y)));
    }
};

// A 540 x 960 screen (canvas scale 0.5): a full-screen backdrop and, centred on it, a 400 x 400
// reference-pixel panel (200 x 200 screen pixels, x 170..370, y 380..580) holding a 100 x 100 inner box.
class EventSystemTest : public EngineFixture {
protected:
    // The order of the boxes matters: Inner is a child of Front, and Front is created after Back,
    // so it is drawn over it. The closing frame lays the rects out, so that a test can raycast at
    // once.
    void SetUp() override {
        EngineFixture::SetUp();
        g_events.clear();
        Node::Create("Camera")->AddComponent<Camera>();
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        back = Box("Back", canvas, {0, 0}, {1, 1}, {0, 0});
        front = Box("Front", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        inner = Box("Inner", front, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
        StepFrame();
    }
    Node* Box(const char* name, Node* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
        Node* node = Node::Create(name, parent);
        auto* rect = node->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax, {0.5f, 0.5f});
        rect->SizeDelta(size);
        node->AddComponent<Image>();
        return node;
    }
    static EventSystem& Events() { return EventSystem::Current(); }
    std::vector<std::string> EventsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& e : g_events) {
            // rfind with start 0 can match only at the beginning, so this is a prefix test. The
            // colon belongs to the prefix, so a name that merely starts the same way does not
            // match.
            if (e.rfind(name + ":", 0) == 0) {
                out.push_back(e.substr(name.size() + 1));
            }
        }
        return out;
    }

    Node* canvas = nullptr;
    Node* back = nullptr;
    Node* front = nullptr;
    Node* inner = nullptr;
};

TEST_F(EventSystemTest, RaycastFindsTheTopmostGraphicFirst) {
    // The inner box covers x 245..295 and y 455..505 on the screen, so the centre lies in all
    // three boxes, (180, 390) only in the panel and the backdrop, and (160, 480), left of 170,
    // only in the backdrop.
    std::vector<Graphic*> hits = Events().RaycastAll({270, 480});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->GetNode(), inner);
    EXPECT_EQ(hits[1]->GetNode(), front);
    EXPECT_EQ(hits[2]->GetNode(), back);
    EXPECT_EQ(Events().Raycast({180, 390}), front);
    EXPECT_EQ(Events().Raycast({160, 480}), back);

    // Drawn later is on top: the backdrop moved last covers the panel.
    back->SetAsLastSibling();
    // No frame runs after the reorder, so the raycast has to use the current sibling order.
    EXPECT_EQ(Events().Raycast({270, 480}), back);
    back->SetAsFirstSibling();

    // Graphics that take no hits, and hidden ones, are passed through.
    inner->GetComponent<Image>()->RaycastTarget(false);
    EXPECT_EQ(Events().Raycast({270, 480}), front);
    front->SetActive(false);
    EXPECT_EQ(Events().Raycast({270, 480}), back);
    // Texts take no hits unless asked.
    EXPECT_FALSE(Node::Create("Label", canvas)->AddComponent<Text>("x")->RaycastTarget());
}

TEST_F(EventSystemTest, AClickDeliversEnterDownUpClickAndEndOfDragToTheNearestHandler) {
    front->AddComponent<Recorder>();
    back->AddComponent<Recorder>();
    Events().PointerDown({270, 480});
    EXPECT_TRUE(g_events.empty()) << "pointer input waits for the frame";
    StepFrame();
    Events().PointerUp({270, 480});
    StepFrame();
    // The hit is the inner box, which has no handler: its parent gets the events.
    EXPECT_EQ(EventsOf("Front"), (std::vector<std::string>{"Enter@270,480", "Down@270,480", "Up@270,480",
                                                           "Click@270,480", "EndDrag@270,480"}));
    // Back lies under the pointer too, but the events stop at the first handler found going up
    // from the topmost hit.
    EXPECT_TRUE(EventsOf("Back").empty());
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndEndsWhereThePointerComesUp) {
    front->AddComponent<Recorder>();
    Events().PointerDown({270, 480});
    Events().PointerMove({275, 480});  // inside the 8-pixel threshold: not a drag yet
    // 30 pixels from the press, so the drag begins, and this one move gives both BeginDrag and
    // Drag. The pointer has also left the inner box, which ends at x 295, but Front handles both
    // boxes, so no Exit or Enter comes.
    Events().PointerMove({300, 480});
    Events().PointerMove({320, 500});
    Events().PointerUp({320, 500});
    StepFrame();
    EXPECT_EQ(EventsOf("Front"),
              (std::vector<std::string>{"Enter@270,480", "Down@270,480", "BeginDrag@300,480", "Drag@300,480",
                                        "Drag@320,500", "Up@320,500", "Click@320,500", "EndDrag@320,500"}));
}

TEST_F(EventSystemTest, AReleaseWithoutMovementStillEndsTheDrag) {
    auto* recorder = inner->AddComponent<Recorder>();
    (void)recorder;
    Events().PointerDown({270, 480});
    Events().PointerUp({270, 480});
    StepFrame();
    // EndDrag comes with no BeginDrag before it, so a handler cannot take the two as a pair.
    EXPECT_EQ(EventsOf("Inner"), (std::vector<std::string>{"Enter@270,480", "Down@270,480", "Up@270,480",
                                                           "Click@270,480", "EndDrag@270,480"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClickAndHoverFollowsThePointer) {
    front->AddComponent<Recorder>();
    back->AddComponent<Recorder>();
    // The move is about 523 pixels long (250 across, 460 down), so a threshold of 1000 keeps
    // BeginDrag and Drag out of the lists.
    Events().DragThreshold(1000.0f);
    Events().PointerDown({270, 480});
    Events().PointerMove({20, 20});
    Events().PointerUp({20, 20});
    StepFrame();
    // Up and EndDrag go to the handler that took the press, though the pointer is now over Back.
    // Back gets Enter alone, and neither node gets a Click.
    EXPECT_EQ(EventsOf("Front"), (std::vector<std::string>{"Enter@270,480", "Down@270,480", "Exit@20,20",
                                                           "Up@20,20", "EndDrag@20,20"}));
    EXPECT_EQ(EventsOf("Back"), (std::vector<std::string>{"Enter@20,20"}));
}

TEST_F(EventSystemTest, AHandlerDestroyedDuringThePressGetsNothingMore) {
    front->AddComponent<Recorder>();
    Events().PointerDown({270, 480});
    StepFrame();
    Node::Destroy(front);
    StepFrame();
    Events().PointerUp({270, 480});
    StepFrame();
    EXPECT_EQ(EventsOf("Front"), (std::vector<std::string>{"Enter@270,480", "Down@270,480"}));
}

TEST_F(EventSystemTest, ButtonsRunTheirCallbacksOnlyWhileInteractable) {
    auto* button = front->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Image* image = front->GetComponent<Image>();

    Events().PointerDown({270, 480});
    StepFrame();
    EXPECT_EQ(image->Tint(), button->Colors().pressed);
    Events().PointerUp({270, 480});
    StepFrame();
    EXPECT_EQ(clicks, 1);
    // The pointer still rests over the button after the release, hence the highlighted colour.
    EXPECT_EQ(image->Tint(), button->Colors().highlighted);

    button->Interactable(false);
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
    Events().PointerDown({270, 480});
    Events().PointerUp({270, 480});
    StepFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ASliderFollowsThePressAndTheDrag) {
    // The panel is the track: x 170..370 on the screen.
    auto* slider = front->AddComponent<Slider>();
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    Node* fill = Node::Create("Fill", front);
    auto* fillRect = fill->AddComponent<RectTransform>();
    // Both anchors sit on the left edge, so the fill has no width of its own; what the checks
    // measure comes from the slider.
    fillRect->SetAnchors({0, 0}, {0, 1}, {0.5f, 0.5f});
    fillRect->SizeDelta({0, 0});
    slider->FillRect(fillRect);

    Events().PointerDown({220, 400});
    Events().PointerMove({320, 400});
    Events().PointerMove({500, 400});
    Events().PointerUp({500, 400});
    StepFrame();
    // The track is 200 pixels wide: 220 gives (220 - 170) / 200 = 0.25, 320 gives 0.75, and 500
    // gives 1.65, held at 1. The press and both moves each report a value though they share a
    // frame, and the release adds none.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.25f, 1e-4f);
    EXPECT_NEAR(values[1], 0.75f, 1e-4f);
    EXPECT_NEAR(values[2], 1.0f, 1e-4f);
    // In reference pixels: a full slider fills the panel's 400, and 0.5 fills 200.
    EXPECT_NEAR(fillRect->Size().x, 400.0f, 1e-3f);

    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(values.size(), 3u);
    EXPECT_NEAR(fillRect->Size().x, 200.0f, 1e-3f);
}

TEST_F(EventSystemTest, AToggleFlipsOnEveryClick) {
    auto* toggle = front->AddComponent<Toggle>();
    Node* mark = Node::Create("Mark", front);
    toggle->GraphicNode(mark);
    EXPECT_FALSE(mark->ActiveSelf());
    std::vector<bool> values;
    toggle->OnValueChanged().AddListener([&](bool on) { values.push_back(on); });
    for (int i = 0; i < 2; ++i) {
        Events().PointerDown({270, 480});
        Events().PointerUp({270, 480});
        StepFrame();
    }
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // The second click left the toggle off, so this is a real change: the mark shows, but the
    // listener is not called and the count stays at 2.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_EQ(values.size(), 2u);
}

}  // namespace
