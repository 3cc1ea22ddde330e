#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Node;
class RectTransform;
class Selectable;

// Menus and windows without a pointer: Tab moves a focus over the controls a finger could reach now
// (Shift+Tab goes back), in reading order, top to bottom, then left to right; Enter clicks the focused
// one (with none focused, the reachable control marked as its window's way on, see DefaultControl),
// Left and Right move a focused slider by a tenth of its range, and Escape clicks the reachable
// control marked as the way out of its window (see CancelControl). Tab and the arrows repeat while
// held. A control under a window's shade is out of reach, so a popup keeps the focus inside itself.
// The focus shows as a frame the program hands over, laid over the focused control.
class KeyboardNavigator : public Component {
public:
    static constexpr float kFrameMargin = 12.0f;
    // The share of a slider's range one press of Left or Right moves it.
    static constexpr float kSliderStep = 0.1f;

    void Update() override;
    // Reads no clock, only what earlier frames left: after a frame that changed nothing it has
    // nothing to do.
    bool CanSkipFrame() const override { return true; }

    // The outline shown over the focused control (see FocusFrame); hidden while nothing is focused.
    void Frame(Node* frame) { _frame = frame; }
    // While this answers true the keys belong to another part of the program: no focus is shown and
    // Tab and Enter are left alone.
    void KeysTakenWhile(std::function<bool()> taken) { _taken = std::move(taken); }

    // The controls a click could reach now, in reading order.
    std::vector<Selectable*> Reachable() const;
    // The focused control, or null.
    Selectable* Focused() const;
    // One step forwards (direction > 0) or backwards round the reachable controls.
    void Step(int direction);
    // Clicks the focused control; with nothing focused, the reachable control marked as its window's
    // way on (see DefaultControl). False when there is neither.
    bool Activate();
    // Moves a focused slider one step up (direction > 0) or down; false when no slider is focused.
    bool Adjust(int direction);
    // Clicks the reachable control marked as the way out of its window; false when there is none.
    bool Cancel();

private:
    static bool IsReachable(const Selectable* control);
    static Vector2 ScreenCentre(const RectTransform* rect);
    // Clicks the first reachable control that carries an enabled `Mark`.
    template <typename Mark>
    bool PressMarked() const;
    void Forget();

    Node* _frame = nullptr;
    std::function<bool()> _taken;
    Selectable* _focused = nullptr;
    std::weak_ptr<int> _focusedAlive;
};

}  // namespace Engine
