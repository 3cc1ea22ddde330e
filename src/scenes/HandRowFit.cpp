/*
 * Each frame, measures how far a row's active children reach from its centre and scales the row to
 * fit availableWidth.
 */
#include "scenes/HandRowFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void HandRowFit::LateUpdate() {
    Engine::Node* row = GetNode();
    // Zero means not yet captured. Keeping the first scale stops repeated shrinking from
    // compounding.
    if (_baseScale == 0.0f) {
        _baseScale = row->LocalScale().x;
    }
    float span = 0.0f;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
        const Engine::Node* tile = row->Child(i);
        if (!tile->ActiveSelf()) {
            continue;
        }
        const auto* rect = tile->GetComponent<Engine::RectTransform>();
        const float halfWidth = rect != nullptr ? rect->Size().x * 0.5f : 0.0f;
        span = std::max(span, std::abs(tile->LocalPosition().x) + halfWidth);
    }
    // With a span of 600 and 1000 available, fit is 1000 / 1200, about 0.83; an empty row keeps
    // its base scale.
    const float fit = span > 0.0f ? std::min(1.0f, availableWidth / (2.0f * span)) : 1.0f;
    const float scale = _baseScale * fit;
    if (std::abs(row->LocalScale().x - scale) > 1e-4f) {
        row->LocalScale({scale, scale, row->LocalScale().z});
    }
}

}  // namespace Scenes
