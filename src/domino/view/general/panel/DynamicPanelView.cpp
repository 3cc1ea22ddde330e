#include "domino/view/general/panel/DynamicPanelView.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

namespace {
Engine::Canvas* FindParentCanvas(Engine::Node* node) {
    for (Engine::Node* n = node->Parent(); n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<Engine::Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}
}  // namespace

void DynamicPanelView::Awake() {
    _rect = GetNode()->GetComponent<Engine::RectTransform>();
    if (_rect == nullptr) {
        _rect = GetNode()->AddComponent<Engine::RectTransform>();
    }
    parentCanvas = FindParentCanvas(GetNode());
    RememberRestingPlace();
}

void DynamicPanelView::Start() {
    // The scene may place the rectangle after adding the panel; where it stands before the first
    // frame is where it rests. A slide already under way has used the place from creation.
    if (!_slid) {
        RememberRestingPlace();
        const Engine::Vector3 outside = CalculateOutsidePosition();
        _rect->AnchoredPosition({outside.x, outside.y});
    }
}

void DynamicPanelView::LateUpdate() {
    if (_screenWidth == Engine::Screen::Width() && _screenHeight == Engine::Screen::Height()) {
        return;
    }
    const bool firstLook = _screenWidth == 0;
    _screenWidth = Engine::Screen::Width();
    _screenHeight = Engine::Screen::Height();
    if (firstLook || _isOpen) {
        return;
    }
    // Closed, or closing: it goes straight to the new place outside.
    _tween.Cancel();
    const Engine::Vector3 outside = CalculateOutsidePosition();
    _rect->AnchoredPosition({outside.x, outside.y});
}

void DynamicPanelView::RememberRestingPlace() {
    const Engine::Vector2 anchored = _rect->AnchoredPosition();
    _initPos = {anchored.x, anchored.y, GetNode()->LocalPosition().z};
}

// Canvas sizes follow the screen only when the interface is laid out, which the first frame has not
// done yet when the panel hides itself.
void DynamicPanelView::RefreshLayout() {
    Engine::Runtime::Current().Extension<Engine::CanvasSystem>().UpdateLayout();
}

Engine::Vector3 DynamicPanelView::CalculateOutsidePosition() {
    if (parentCanvas == nullptr || parentCanvas->Rect() == nullptr) {
        return {};
    }
    RefreshLayout();
    // Whatever the anchors, the panel's far edge lands on the canvas edge: an anchored position counts
    // from the point the anchors and the pivot pick in the parent, and the pivot sits inside the panel.
    const Engine::Vector2 canvas = parentCanvas->Rect()->Size();
    const Engine::Vector2 panel = _rect->Size();
    const Engine::Vector2 pivot = _rect->Pivot();
    const Engine::Vector2 anchorMin = _rect->AnchorMin();
    const Engine::Vector2 anchorMax = _rect->AnchorMax();
    const float fromLeft = canvas.x * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
    const float fromBottom = canvas.y * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
    const float z = GetNode()->LocalPosition().z;
    switch (_moveDirection) {
        case MoveDirection::Right:
            return {canvas.x + pivot.x * panel.x - fromLeft, 0.0f, z};
        case MoveDirection::Left:
            return {-(1.0f - pivot.x) * panel.x - fromLeft, 0.0f, z};
        case MoveDirection::Up:
            return {0.0f, canvas.y + pivot.y * panel.y - fromBottom, z};
        case MoveDirection::Down:
            return {0.0f, -(1.0f - pivot.y) * panel.y - fromBottom, z};
    }
    return {0.0f, 0.0f, z};
}

void DynamicPanelView::Open(std::function<void()> OnComplete) {
    _isOpen = true;
    _slid = true;
    Engine::RectTransform* rect = _rect;
    Engine::TweenHandle slide = Engine::Tween::To<Engine::Vector2>(
                                    GetNode(), [rect] { return rect->AnchoredPosition(); },
                                    [rect](Engine::Vector2 value) { rect->AnchoredPosition(value); },
                                    {_initPos.x, _initPos.y}, _timeOpen)
                                    .SetEase(_easeOpen);
    if (OnComplete) {
        slide.OnEndOrCancel(std::move(OnComplete));
    }
    _tween.Cancel();
    _tween = slide;
}

void DynamicPanelView::Close() {
    _isOpen = false;
    _slid = true;
    _tween.Cancel();
    const Engine::Vector3 outside = CalculateOutsidePosition();
    Engine::RectTransform* rect = _rect;
    _tween = Engine::Tween::To<Engine::Vector2>(
                 GetNode(), [rect] { return rect->AnchoredPosition(); },
                 [rect](Engine::Vector2 value) { rect->AnchoredPosition(value); }, {outside.x, outside.y},
                 _timeOpen)
                 .SetEase(_easeClose);
}

}  // namespace VornTemplates::Domino::View
