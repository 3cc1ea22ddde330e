#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Graphic;
class Node;

// Turns the pointer (mouse, or a finger mapped to the same pointer) into interface events.
//
// The pointer is raycast against the rectangles of the visible graphics that accept hits, topmost (last
// drawn) first. Handlers are components implementing the I...Handler interfaces; an event goes to the
// nearest node, from the hit node up through its parents, that has a handler for it.
//
// A press sends pointer-down. Moving the pressed pointer further than the drag threshold from the press
// point sends begin-drag once, then drag for every move. The release sends pointer-up to the pressed
// node, click when it comes up over the node it went down on (and was not dragged, unless that node is
// also the one being dragged), and end-of-drag to the node that would have been dragged, also when the
// pointer never moved. Enter and exit follow the hovered node and its parents.
//
// Pointer input is queued and delivered in the platform-events part of the frame, the same way for the
// window, the tests and the autoplay bot.
class EventSystem : public RuntimeExtension {
public:
    explicit EventSystem(Runtime& runtime);
    static EventSystem& Current();

    // Screen pixels, y = 0 at the bottom.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    // The pointer is gone (a finger lifted, the mouse left the window): hovered nodes get exit.
    void PointerLeave();
    // Delivers the queued input at once (the frame does this by itself).
    void Dispatch();

    Vector2 PointerPosition() const { return _position; }
    bool IsPointerDown() const { return _down; }
    bool IsDragging() const { return _dragging; }
    float DragThreshold() const { return _dragThreshold; }
    void DragThreshold(float pixels) { _dragThreshold = pixels; }

    // Graphics under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screen) const;
    // The node of the topmost graphic under the point, or null.
    Node* Raycast(Vector2 screen) const;
    // The node a click at this point would reach (the topmost hit or its nearest parent with a click
    // handler), or null.
    Node* ClickTargetAt(Vector2 screen) const;
    // The node a press at this point would reach (the topmost hit or its nearest parent with a press
    // handler), or null: a slider, which is pressed and dragged but never clicked.
    Node* PressTargetAt(Vector2 screen) const;
    // A click without a pointer (the keyboard's Enter): the node's click handlers hear it as they hear
    // a press and release over it at `screen`.
    void SendClick(Node* node, Vector2 screen);

private:
    enum class Kind { Down, Move, Up, Leave };
    struct Queued {
        Kind kind;
        Vector2 position;
    };
    struct Target {
        Node* node = nullptr;
        std::weak_ptr<int> alive;
        Node* Get() const { return alive.expired() ? nullptr : node; }
    };

    void HandleDown(Vector2 p);
    void HandleMove(Vector2 p);
    void HandleUp(Vector2 p);
    void UpdateHover(Node* hovered);
    PointerEventData MakeData() const;
    static Target MakeTarget(Node* node);

    // The last raycast and what its answer was worked out from. Every input of a raycast moves one of
    // these counters when it changes: where nodes are and what they look like (the visual revision),
    // the tree and its activation, and which graphics take hits. Several parts of the game ask about the
    // same point every frame; between changes they get the answer already found.
    struct RaycastMemo {
        bool valid = false;
        Vector2 screen;
        std::uint64_t visual = 0;
        std::uint64_t tree = 0;
        std::uint64_t targets = 0;
        const void* canvases = nullptr;
        const void* renderer = nullptr;
        std::vector<Graphic*> hits;
    };

    Runtime& _runtime;
    std::deque<Queued> _queue;
    bool _dispatching = false;
    Vector2 _position;
    Vector2 _delta;
    Vector2 _pressPosition;
    bool _down = false;
    bool _dragging = false;
    float _dragThreshold = 8.0f;
    Target _pressed;
    Target _clickTarget;
    Target _dragTarget;
    std::vector<Target> _hoverChain;
    mutable RaycastMemo _raycastMemo;
    // Last, so the hook is removed before the rest of this object goes.
    HookHandle _frameHook;
};

}  // namespace Engine
