/*
 * Queues pointer input and turns it into handler calls on nodes. Dispatch, run by the frame hook
 * or called directly, refreshes the layout and then takes the queued events in order, updating
 * position, hover chain and press state before handlers are called. A press picks its pointer-up,
 * click and drag targets once, and later moves and the release use those. Handlers may destroy
 * nodes, so nodes are held as Targets with an alive token and read again before use. Repeated
 * raycasts at one point are answered from a memo.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// A disabled handler does not count, so the search in FindHandler goes on to the parent as if it
// were absent.
template <typename Handler>
bool HasHandler(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The search includes `from` itself, and a null `from` gives null, so the result of a missed
// raycast can be passed straight in.
template <typename Handler>
Node* FindHandler(Node* from) {
    for (Node* node = from; node != nullptr; node = node->Parent()) {
        if (HasHandler<Handler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

// Any one of the three drag interfaces is enough. A child that only listens for the end of a drag
// therefore takes the whole gesture from a parent that implements IDragHandler.
Node* FindDragHandler(Node* from) {
    for (Node* node = from; node != nullptr; node = node->Parent()) {
        if (HasHandler<IDragHandler>(*node) || HasHandler<IBeginDragHandler>(*node) ||
            HasHandler<IEndDragHandler>(*node)) {
            return node;
        }
    }
    return nullptr;
}

// Calls every active handler of the node. The list is copied first: a handler may add components.
template <typename Handler, typename Call>
void Send(Node* node, Call call) {
    if (node == nullptr || node->IsDestroyed()) {
        return;
    }
    // The token tells whether a component still exists when its turn comes, as an earlier handler
    // in the list may have destroyed it. Whether it is enabled is decided here, while collecting,
    // and not asked again.
    std::vector<std::pair<Handler*, std::weak_ptr<int>>> handlers;
    for (const auto& component : node->Components()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get());
            handler != nullptr && component->IsActiveAndEnabled()) {
            handlers.emplace_back(handler, component->AliveToken());
        }
    }
    for (auto& [handler, alive] : handlers) {
        if (!alive.expired()) {
            call(*handler);
        }
    }
}
}  // namespace

EventSystem::EventSystem(Runtime& runtime) : _runtime(runtime) {
    _frameHook = runtime.AddHook(
        FramePhase::PlatformEvents, [this] { Dispatch(); }, [this] { return _queue.empty(); });
}

EventSystem& EventSystem::Current() {
    return Runtime::Current().Extension<EventSystem>();
}

void EventSystem::PointerDown(Vector2 screen) {
    _queue.push_back({Kind::Down, screen});
}
void EventSystem::PointerMove(Vector2 screen) {
    _queue.push_back({Kind::Move, screen});
}
void EventSystem::PointerUp(Vector2 screen) {
    _queue.push_back({Kind::Up, screen});
}
void EventSystem::PointerLeave() {
    _queue.push_back({Kind::Leave, _position});
}

// For a null node the token stays empty, and an empty weak_ptr counts as expired, so Get() returns
// null without a special case.
EventSystem::Target EventSystem::MakeTarget(Node* node) {
    Target target;
    if (node != nullptr) {
        target.node = node;
        target.alive = node->AliveToken();
    }
    return target;
}

void EventSystem::Dispatch() {
    // A handler that calls Dispatch returns here at once. Input it has queued is still delivered,
    // because the outer loop runs until the queue is empty.
    if (_dispatching) {
        return;
    }
    _dispatching = true;
    if (!_queue.empty()) {
        // Layout is refreshed once for the batch, before the first event, so that hit tests do not
        // use rectangles from before the latest changes.
        if (auto* canvases = _runtime.FindExtension<CanvasSystem>()) {
            canvases->UpdateLayout();
        }
    }
    while (!_queue.empty()) {
        // The event is copied and removed before it is handled, because a handler may push new
        // input onto the queue.
        const Queued event = _queue.front();
        _queue.pop_front();
        switch (event.kind) {
            case Kind::Down:
                HandleDown(event.position);
                break;
            case Kind::Move:
                HandleMove(event.position);
                break;
            case Kind::Up:
                HandleUp(event.position);
                break;
            case Kind::Leave:
                // Leaving changes only the hover chain. A press in progress keeps its targets and
                // can still be dragged or released.
                UpdateHover(nullptr);
                break;
        }
    }
    _dispatching = false;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Graphic*> hits;
    const auto* canvases = _runtime.FindExtension<CanvasSystem>();
    if (canvases == nullptr) {
        return hits;
    }
    const auto* renderer = _runtime.FindExtension<RenderSystem>();
    // Read before the raycast: should working it out change anything, the next one starts afresh.
    const RaycastMemo key{.valid = true,
                          .screen = screen,
                          .visual = Runtime::VisualRevision(),
                          .tree = Node::TreeRevision(),
                          .targets = Graphic::RaycastTargetRevision(),
                          .canvases = canvases,
                          .renderer = renderer,
                          .hits = {}};
    RaycastMemo& memo = _raycastMemo;
    if (memo.valid && memo.screen == key.screen && memo.visual == key.visual && memo.tree == key.tree &&
        memo.targets == key.targets && memo.canvases == key.canvases && memo.renderer == key.renderer) {
        return memo.hits;
    }
    const CameraView view = renderer != nullptr ? renderer->MainView() : CameraView{};
    std::vector<Graphic*> graphics = canvases->GraphicsInDrawOrder();
    // Draw order ends with the topmost graphic, so walking it backwards puts that one first, where
    // Raycast picks it up.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* graphic = *it;
        if (graphic->RaycastTarget() && graphic->IsActiveAndEnabled() && graphic->Rect() != nullptr &&
            graphic->Rect()->ContainsScreenPoint(screen, view)) {
            hits.push_back(graphic);
        }
    }
    memo = key;
    memo.hits = hits;
    return hits;
}

Node* EventSystem::Raycast(Vector2 screen) const {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front()->GetNode();
}

Node* EventSystem::ClickTargetAt(Vector2 screen) const {
    return FindHandler<IPointerClickHandler>(Raycast(screen));
}

Node* EventSystem::PressTargetAt(Vector2 screen) const {
    return FindHandler<IPointerDownHandler>(Raycast(screen));
}

// The click goes to `node` itself and does not climb to a parent, so pass a node that has a click
// handler, such as the result of ClickTargetAt.
void EventSystem::SendClick(Node* node, Vector2 screen) {
    PointerEventData data;
    data.position = screen;
    data.pressPosition = screen;
    data.hovered = node;
    data.pressed = node;
    Send<IPointerClickHandler>(node, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// Takes a snapshot of the current state, so callers update the fields first. Targets that no
// longer exist appear as null.
PointerEventData EventSystem::MakeData() const {
    PointerEventData data;
    data.position = _position;
    data.delta = _delta;
    data.pressPosition = _pressPosition;
    data.dragging = _dragging;
    data.pressed = _pressed.Get();
    data.hovered = _hoverChain.empty() ? nullptr : _hoverChain.front().Get();
    return data;
}

// Compares the old and new chains, each running from the hovered node up to its root, and tells
// only the nodes that differ. Moving from button A to button B on the same panel sends exit to A
// and enter to B, while the panel hears nothing. Exits go from the innermost node outwards, enters
// from the outermost inwards.
void EventSystem::UpdateHover(Node* hovered) {
    std::vector<Target> chain;
    for (Node* node = hovered; node != nullptr; node = node->Parent()) {
        chain.push_back(MakeTarget(node));
    }
    auto contains = [](const std::vector<Target>& list, Node* node) {
        return std::any_of(list.begin(), list.end(), [node](const Target& t) { return t.Get() == node; });
    };
    // The new chain is stored before the data is made, so exit events too name the newly hovered
    // node in `hovered`. The loops use local copies, which stay intact if a handler changes the
    // member.
    const std::vector<Target> old = std::exchange(_hoverChain, chain);
    const PointerEventData data = MakeData();
    for (const Target& target : old) {
        Node* node = target.Get();
        if (node != nullptr && !contains(chain, node)) {
            Send<IPointerExitHandler>(node, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        Node* node = it->Get();
        if (node != nullptr && !contains(old, node)) {
            Send<IPointerEnterHandler>(node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

void EventSystem::HandleMove(Vector2 p) {
    _delta = p - _position;
    _position = p;
    UpdateHover(Raycast(p));
    if (!_down) {
        return;
    }
    Node* drag = _dragTarget.Get();
    if (drag == nullptr) {
        return;
    }
    // The threshold is inclusive: with 8 pixels and a press at (100, 100), moving to (104, 100)
    // starts nothing and (108, 100) starts the drag. The last test matters for a threshold of 0,
    // where a move that stays on the press point must not begin one.
    if (!_dragging && Vector2::Distance(p, _pressPosition) >= _dragThreshold && !(p == _pressPosition)) {
        _dragging = true;
        const PointerEventData data = MakeData();
        Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (_dragging) {
        const PointerEventData data = MakeData();
        // The move that begins a drag also delivers the first drag event. The target is read again
        // because a begin-drag handler may have destroyed it.
        Send<IDragHandler>(_dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::HandleDown(Vector2 p) {
    if (_down) {
        // A second press without a release (a lost event): finish the first one where it is.
        HandleUp(_position);
    }
    // An empty hover chain forces a move even at an unchanged position, for example after
    // PointerLeave, so that enter is sent before pointer-down.
    if (!(p == _position) || _hoverChain.empty()) {
        HandleMove(p);
    }
    _delta = {};
    _down = true;
    _dragging = false;
    _pressPosition = p;
    Node* hit = Raycast(p);
    Node* down = FindHandler<IPointerDownHandler>(hit);
    Node* click = FindHandler<IPointerClickHandler>(hit);
    // Without a pointer-down handler the click node counts as pressed, so it still receives
    // pointer-up although it was sent no pointer-down.
    _pressed = MakeTarget(down != nullptr ? down : click);
    _clickTarget = MakeTarget(click);
    _dragTarget = MakeTarget(FindDragHandler(hit));
    const PointerEventData data = MakeData();
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::HandleUp(Vector2 p) {
    // A release at a new position is handled as a move first, so hover is current and a drag can
    // begin or get its last step before it ends.
    if (!(p == _position)) {
        HandleMove(p);
    }
    if (!_down) {
        return;
    }
    // Made once, before the state is reset, so pointer-up, click and end-of-drag all still see the
    // press and whether it was dragged.
    const PointerEventData data = MakeData();
    Send<IPointerUpHandler>(_pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Node* click = _clickTarget.Get();
    // The raycast is repeated because pointer-up handlers may have changed what lies under the
    // pointer. Handler nodes are compared rather than graphics, so pressing a button's picture and
    // releasing over its label still clicks the button.
    if (click != nullptr && FindHandler<IPointerClickHandler>(Raycast(p)) == click &&
        (!_dragging || _dragTarget.Get() == click)) {
        Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    Send<IEndDragHandler>(_dragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // The press is cleared only after the last send, so handlers asking IsPointerDown or
    // IsDragging still see it.
    _down = false;
    _dragging = false;
    _pressed = {};
    _clickTarget = {};
    _dragTarget = {};
}

}  // namespace Engine
