#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

namespace Engine {

struct CameraView;

// The rectangle of an interface node, laid out from its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle; the pivot is a fraction of this rectangle. The
// node's local position is the pivot's place in the parent's local space, which is the anchor point
// (the anchors blended by the pivot) plus the anchored position. Size = (anchorMax - anchorMin) x the
// parent's size + the size delta, so stretched anchors follow the parent.
//
// The node's local position stays the single place where the position lives: anything that moves the
// node (tweens, drags, changes of parent) is read back as a new anchored position, and a change of the
// parent's rectangle moves the node so that its anchored position is kept. A new rectangle starts
// with anchored position (0, 0).
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return _anchorMin; }
    void AnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void AnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void Pivot(Vector2 value);
    Vector2 AnchoredPosition();
    void AnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SizeDelta(Vector2 value);

    // Sets anchors and pivot together (e.g. all to 0.5 for a centred box, or min 0 / max 1 to stretch).
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot);
    // Puts the pivot at this point of the parent's local space (what layout groups do).
    void PlaceInParent(Vector2 pivotPosition);
    // Changes the size delta so that the rectangle gets this size with the current anchors.
    void SetSize(Vector2 size);

    Vector2 Size() const;
    // In the node's local space: the pivot is at the origin.
    Rect GetRect() const;
    // The parent's rectangle in the parent's local space (empty at the origin without one).
    Rect ParentRect() const;
    // Corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // Whether a screen point lies inside the rectangle as the view shows it.
    bool ContainsScreenPoint(Vector2 screen, const CameraView& view) const;

    // Brings the node's local position in line with the parent's rectangle (see the class comment).
    void Sync();

    // A canvas places its own node; the rectangle then only carries the canvas size.
    void DrivenByCanvas(bool value) {
        _drivenByCanvas = value;
        _syncedShape = 0;
    }

    void Awake() override;

private:
    Vector2 AnchorReference() const;
    void Apply();

    // Marks a change of this rectangle's shape; every remembered rectangle is worked out again.
    void Reshaped();

    // A rectangle depends on its own shape and on every rectangle above it; it is remembered until any
    // of those or the tree changes.
    static inline std::uint64_t _shapeRevision = 1;
    mutable Rect _rect;
    mutable std::uint64_t _rectShape = 0;
    mutable std::uint64_t _rectTree = 0;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _appliedLocal;
    Vector2 _appliedReference;
    const void* _appliedParent = nullptr;
    // The revisions the last Sync saw (see GetRect's).
    std::uint64_t _syncedShape = 0;
    std::uint64_t _syncedTree = 0;
    bool _drivenByCanvas = false;
};

}  // namespace Engine
