/*
 * Works out a rectangle from anchors, pivot and size delta, and keeps it in step with the node's
 * local position in both directions. Shape setters keep one order: Sync reads back outside moves
 * under the old shape, the value is assigned, then Reshaped and Apply move the node under the new
 * one. A shape revision shared by all rectangles, together with the tree revision, tells GetRect
 * and Sync when remembered results are stale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"

namespace Engine {

void RectTransform::Awake() {
    // A new rectangle starts at its anchor point (anchored position 0, 0), as interface code expects.
    Node* node = GetNode();
    _appliedParent = node->Parent();
    _appliedReference = AnchorReference();
    _appliedLocal = _appliedReference;
    _anchoredPosition = {};
    const Vector3 local = node->LocalPosition();
    node->LocalPosition({_appliedLocal.x, _appliedLocal.y, local.z});
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode()->Parent();
    if (parent == nullptr) {
        return {};
    }
    const RectTransform* parentRect = parent->GetComponent<RectTransform>();
    return parentRect != nullptr ? parentRect->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    const Vector2 parent = ParentRect().Size();
    return {(_anchorMax.x - _anchorMin.x) * parent.x + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * parent.y + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    // Because the shape revision is shared, resizing an ancestor outdates this copy without any
    // notification. Recomputing asks the parent for its rectangle, which refreshes the chain above
    // when needed.
    if (_rectShape != _shapeRevision || _rectTree != Node::TreeRevision()) {
        const Vector2 size = Size();
        // A pivot of (0.5, 0) and a size of 200 x 40 give x = -100, y = 0, which puts the pivot at
        // the origin.
        _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
        _rectShape = _shapeRevision;
        _rectTree = Node::TreeRevision();
    }
    return _rect;
}

void RectTransform::Reshaped() {
    ++_shapeRevision;
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 low{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
    const Vector2 high{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
    // For a parent spanning x from -100 to 100, anchors 0 and 1 and a pivot of 0.25 give -100 +
    // 200 * 0.25 = -50.
    return {low.x + (high.x - low.x) * _pivot.x, low.y + (high.y - low.y) * _pivot.y};
}

void RectTransform::Sync() {
    if (_drivenByCanvas) {
        return;
    }
    Node* node = GetNode();
    const Vector3 local = node->LocalPosition();
    const Vector2 current{local.x, local.y};
    // Nothing moved the node and no rectangle changed shape since the last look: the anchor reference
    // and so the place are what they were.
    if (node->Parent() == _appliedParent && current == _appliedLocal && _syncedShape == _shapeRevision &&
        _syncedTree == Node::TreeRevision()) {
        return;
    }
    if (node->Parent() != _appliedParent) {
        // A new parent: the node kept its place, so that place defines the anchored position.
        _appliedParent = node->Parent();
        _anchoredPosition = current - AnchorReference();
    } else if (!(current == _appliedLocal)) {
        // Measured from the reference the node was last placed with. If the parent was resized
        // too, a fresh reference would mix that shift into the anchored position.
        _anchoredPosition = current - _appliedReference;
    }
    _appliedReference = AnchorReference();
    _appliedLocal = _appliedReference + _anchoredPosition;
    if (!(_appliedLocal == current)) {
        node->LocalPosition({_appliedLocal.x, _appliedLocal.y, local.z});
    }
    _syncedShape = _shapeRevision;
    _syncedTree = Node::TreeRevision();
}

void RectTransform::Apply() {
    // Keeps the anchored position that was in force before the change.
    Sync();
}

Vector2 RectTransform::AnchoredPosition() {
    Sync();
    return _anchoredPosition;
}

void RectTransform::AnchoredPosition(Vector2 value) {
    Sync();
    _anchoredPosition = value;
    // The shape revision starts at 1, so 0 stops the next Sync from taking its unchanged exit,
    // which would leave the node at its old place.
    _syncedShape = 0;
    Sync();
}

void RectTransform::PlaceInParent(Vector2 pivotPosition) {
    Sync();
    // Stored relative to the anchors: with the reference at 40, a pivot position of 55 becomes an
    // anchored 15.
    _anchoredPosition = pivotPosition - AnchorReference();
    _syncedShape = 0;
    Sync();
}

void RectTransform::AnchorMin(Vector2 value) {
    Sync();
    if (Runtime::AssignVisual(_anchorMin, value)) {
        Reshaped();
        Apply();
    }
}

void RectTransform::AnchorMax(Vector2 value) {
    Sync();
    if (Runtime::AssignVisual(_anchorMax, value)) {
        Reshaped();
        Apply();
    }
}

void RectTransform::Pivot(Vector2 value) {
    Sync();
    if (Runtime::AssignVisual(_pivot, value)) {
        Reshaped();
        Apply();
    }
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    Sync();
    const bool moved = Runtime::AssignVisual(_anchorMin, anchorMin);
    const bool stretched = Runtime::AssignVisual(_anchorMax, anchorMax);
    // The pivot assignment has to stand first; placed after moved or stretched, it would be
    // skipped whenever one of them is true.
    if (Runtime::AssignVisual(_pivot, pivot) || moved || stretched) {
        Reshaped();
        Apply();
    }
}

void RectTransform::SizeDelta(Vector2 value) {
    Sync();
    if (Runtime::AssignVisual(_sizeDelta, value)) {
        Reshaped();
        Apply();
    }
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 parent = ParentRect().Size();
    // The inverse of Size: with a parent 400 wide and anchors 0 to 1, a width of 300 needs a delta
    // of -100.
    SizeDelta({size.x - (_anchorMax.x - _anchorMin.x) * parent.x,
               size.y - (_anchorMax.y - _anchorMin.y) * parent.y});
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Node* node = GetNode();
    corners[0] = node->TransformPoint({r.x, r.y, 0.0f});
    corners[1] = node->TransformPoint({r.x, r.y + r.height, 0.0f});
    corners[2] = node->TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = node->TransformPoint({r.x + r.width, r.y, 0.0f});
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, const CameraView& view) const {
    const Vector3 world = view.ScreenToWorld({screen.x, screen.y, 0.0f});
    // The node's own world z replaces the unprojected one, so the point is tested at the node's
    // depth.
    const Vector3 local = GetNode()->InverseTransformPoint({world.x, world.y, GetNode()->Position().z});
    return GetRect().Contains({local.x, local.y});
}

}  // namespace Engine
