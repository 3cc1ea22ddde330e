/*
 * Gives the keyboard a focus over the controls that a pointer press could land on, and turns key
 * presses into clicks and slider steps. Update runs the sequence: it drops a focus that can no
 * longer be reached, acts on at most one key, then lays the frame over whatever is focused by
 * then. What can be reached is not stored but worked out again on each query, by raycasting
 * through EventSystem at the controls' centres. The focus is a raw pointer paired with a weak
 * token, so it has to be read through Focused().
 */
#include "engine/ui/KeyboardNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CancelControl.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/DefaultControl.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusCycle.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace Engine {

namespace {
// Controls whose centres lie closer than this (pixels) in height read as one row.
constexpr float kRowTolerance = 4.0f;

// The lower edges count as inside and the upper ones do not: on a screen 800 wide, x = 0 passes
// and x = 800 fails.
bool OnScreen(Vector2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(Screen::Width()) &&
           p.y < static_cast<float>(Screen::Height());
}
}  // namespace

// Halves the sum of two opposite corners (lower left and upper right), which gives the middle
// wherever the pivot lies and also when the rectangle is turned. `rect` must not be null.
Vector2 KeyboardNavigator::ScreenCentre(const RectTransform* rect) {
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const Vector3 screen = Runtime::Current().Extension<RenderSystem>().MainView().WorldToScreen(centre);
    return {screen.x, screen.y};
}

bool KeyboardNavigator::IsReachable(const Selectable* control) {
    if (control == nullptr || !control->IsActiveAndEnabled() || !control->Interactable()) {
        return false;
    }
    const auto* rect = control->GetNode()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const Vector2 centre = ScreenCentre(rect);
    if (!OnScreen(centre)) {
        return false;
    }
    // A press at its centre lands on it, and a control that is clicked (not dragged, as a slider is)
    // is also what a click there reaches.
    const EventSystem& events = EventSystem::Current();
    return events.PressTargetAt(centre) == control->GetNode() &&
           (dynamic_cast<const IPointerClickHandler*>(control) == nullptr ||
            events.ClickTargetAt(centre) == control->GetNode());
}

// Starts from the graphics rather than from a list of controls: each one's centre is probed for
// the node a press would reach, and that node's Selectable is collected. Without a canvas system
// the result is empty.
std::vector<Selectable*> KeyboardNavigator::Reachable() const {
    std::vector<Selectable*> found;
    const auto* canvases = Runtime::Current().FindExtension<CanvasSystem>();
    if (canvases == nullptr) {
        return found;
    }
    const EventSystem& events = EventSystem::Current();
    for (Graphic* graphic : canvases->GraphicsInDrawOrder()) {
        if (!graphic->RaycastTarget() || !graphic->IsActiveAndEnabled() || graphic->Rect() == nullptr) {
            continue;
        }
        const Vector2 centre = ScreenCentre(graphic->Rect());
        if (!OnScreen(centre)) {
            continue;
        }
        Node* target = events.PressTargetAt(centre);
        auto* control = target != nullptr ? target->GetComponent<Selectable>() : nullptr;
        // Several graphics of one control, such as a background and a label, can lead to the same
        // Selectable, so repeats are dropped. IsReachable then tests the control's own centre,
        // which may differ from the graphic's.
        if (control != nullptr && std::find(found.begin(), found.end(), control) == found.end() &&
            IsReachable(control)) {
            found.push_back(control);
        }
    }
    // Centres are worked out once here, so the sort does not project corners at every comparison.
    std::vector<std::pair<Vector2, Selectable*>> placed;
    placed.reserve(found.size());
    for (Selectable* control : found) {
        placed.emplace_back(ScreenCentre(control->GetNode()->GetComponent<RectTransform>()), control);
    }
    // Screen y grows upwards: the top row first.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) > kRowTolerance) {
            return a.first.y > b.first.y;
        }
        return a.first.x < b.first.x;
    });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        found[i] = placed[i].second;
    }
    return found;
}

Selectable* KeyboardNavigator::Focused() const {
    return _focusedAlive.expired() ? nullptr : _focused;
}

void KeyboardNavigator::Forget() {
    _focused = nullptr;
    _focusedAlive.reset();
}

// With no focus, or one that is no longer in the list, the search ends at -1 and FocusCycle picks
// an end of the list. With three controls and the last focused (2), a step forwards wraps to 0. An
// empty list clears the focus.
void KeyboardNavigator::Step(int direction) {
    const std::vector<Selectable*> controls = Reachable();
    const auto at = std::find(controls.begin(), controls.end(), Focused());
    const int current = at == controls.end() ? -1 : static_cast<int>(at - controls.begin());
    const int next = FocusCycle::Step(current, static_cast<int>(controls.size()), direction);
    if (next < 0) {
        Forget();
        return;
    }
    _focused = controls[static_cast<std::size_t>(next)];
    // Pointer and token are set together; Focused() judges the pointer by this token alone.
    _focusedAlive = _focused->AliveToken();
}

// The marked default is tried only when nothing is focused: a focused control that is out of reach
// gives false, with no fallback.
bool KeyboardNavigator::Activate() {
    Selectable* control = Focused();
    if (control == nullptr) {
        return PressMarked<DefaultControl>();
    }
    if (!IsReachable(control)) {
        return false;
    }
    const Vector2 centre = ScreenCentre(control->GetNode()->GetComponent<RectTransform>());
    EventSystem::Current().SendClick(control->GetNode(), centre);
    return true;
}

bool KeyboardNavigator::Adjust(int direction) {
    // The cast gives null both for no focus and for a control that is not a slider.
    auto* slider = dynamic_cast<Slider*>(Focused());
    if (slider == nullptr || !IsReachable(slider)) {
        return false;
    }
    // A range of 0 to 50 gives a step of 5. A direction of 0 counts as up.
    const float step = (slider->MaxValue() - slider->MinValue()) * kSliderStep;
    slider->Value(slider->Value() + (direction >= 0 ? step : -step));
    return true;
}

// When several reachable controls carry the mark, the first in reading order is clicked. It
// returns straight after the click, since handlers may change the interface the list was built
// from.
template <typename Mark>
bool KeyboardNavigator::PressMarked() const {
    for (Selectable* control : Reachable()) {
        const auto* mark = control->GetNode()->GetComponent<Mark>();
        if (mark != nullptr && mark->Enabled()) {
            const Vector2 centre = ScreenCentre(control->GetNode()->GetComponent<RectTransform>());
            EventSystem::Current().SendClick(control->GetNode(), centre);
            return true;
        }
    }
    return false;
}

bool KeyboardNavigator::Cancel() {
    return PressMarked<CancelControl>();
}

void KeyboardNavigator::Update() {
    // With nothing focused, only a key can change what is shown: until one goes down there is no
    // search for what the keys reach (a game played by pointer alone never pays for one).
    if (Focused() == nullptr && !Input::AnyKeyEvent()) {
        FocusFrame::Cover(_frame, nullptr, kFrameMargin);
        return;
    }
    // The focus is forgotten, not just hidden, so once the keys are free again Tab starts from an
    // end of the list.
    if (_taken && _taken()) {
        Forget();
        FocusFrame::Cover(_frame, nullptr, kFrameMargin);
        return;
    }
    // A window that closed or covered the focused control takes the focus with it.
    if (Focused() != nullptr && !IsReachable(Focused())) {
        Forget();
    }
    // One chain, so a frame performs a single action and Tab comes before the other keys.
    if (Input::GetKeyDownOrRepeat(KeyCode::Tab)) {
        const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        Step(back ? -1 : 1);
    } else if (Input::GetKeyDown(KeyCode::Return)) {
        Activate();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        Cancel();
    } else if (Input::GetKeyDownOrRepeat(KeyCode::LeftArrow) ||
               Input::GetKeyDownOrRepeat(KeyCode::RightArrow)) {
        // With both arrows down in the same frame, right wins.
        Adjust(Input::GetKeyDownOrRepeat(KeyCode::RightArrow) ? 1 : -1);
    }
    // Read again because the step or a click handler above may have moved, cleared or destroyed
    // the focused control; null hides the frame.
    Selectable* focused = Focused();
    FocusFrame::Cover(_frame,
                      focused != nullptr ? focused->GetNode()->GetComponent<RectTransform>() : nullptr,
                      kFrameMargin);
}

}  // namespace Engine
