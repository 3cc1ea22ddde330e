/*
 * Fits a frame node round the world-space bounds of a target and switches the frame on or off to
 * match. Nothing is remembered between calls, so a moving target needs a new call each time.
 */
#include "engine/ui/FocusFrame.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void FocusFrame::Cover(Node* frame, const RectTransform* target, float margin) {
    if (frame == nullptr) {
        return;
    }
    if (target == nullptr || !target->GetNode()->ActiveInHierarchy()) {
        if (frame->ActiveSelf()) {
            frame->SetActive(false);
        }
        return;
    }
    Vector3 corners[4];
    target->GetWorldCorners(corners);
    float left = corners[0].x;
    float right = corners[0].x;
    float bottom = corners[0].y;
    float top = corners[0].y;
    // Taking the extremes of all four corners gives an upright box, so a rotated target is
    // enclosed rather than matched in angle.
    for (const Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    auto* rect = frame->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // The frame's size is in its parent's units; the corners are in the world's.
    const Node* parent = frame->Parent();
    const Vector3 scale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    // A parent scaled to zero would divide by zero below, so 1 is used instead.
    const float unitX = scale.x != 0.0f ? scale.x : 1.0f;
    const float unitY = scale.y != 0.0f ? scale.y : 1.0f;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    // The margin is in the parent's units: a target 300 wide under a scale of 0.5 gives 600, and a
    // margin of 10 makes it 620.
    rect->SizeDelta({(right - left) / unitX + 2.0f * margin, (top - bottom) / unitY + 2.0f * margin});
    frame->Position({(left + right) / 2.0f, (bottom + top) / 2.0f, frame->Position().z});
    if (!frame->ActiveSelf()) {
        frame->SetActive(true);
    }
}

}  // namespace Engine
