#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;

// Colour tints of a control's states, multiplied into its target graphic.
struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The common part of the controls: an interactable flag and a target graphic tinted by the state
// (normal, highlighted while the pointer is over it, pressed while it is held, disabled).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void Interactable(bool value);
    Graphic* TargetGraphic() const { return _target; }
    void TargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void Colors(const ColorBlock& colors);
    SelectionState State() const { return _state; }
    // Shows a state without changing what the pointer is doing (used by animated buttons).
    void ShowState(SelectionState state);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;

    void Awake() override;

protected:
    void Refresh();

private:
    bool _interactable = true;
    bool _hovered = false;
    bool _held = false;
    Graphic* _target = nullptr;
    ColorBlock _colors;
    SelectionState _state = SelectionState::Normal;
};

}  // namespace Engine
