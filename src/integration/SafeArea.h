#pragma once

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace Engine {
class RectTransform;
}

// Fits its rectangle to the screen's safe area once, when created, by anchoring it to the safe
// area's corners. A screen of no size (headless start, minimised window) leaves the anchors alone.
class SafeArea : public Engine::Component {
public:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::Rect safeArea;

    void Awake() override;
    // Fits again, for a caller that knows the screen changed.
    void Fit();

    // The lower-left and upper-right anchors that put a rectangle on `safe` within a screen of
    // width x height pixels; nothing for a screen (or safe area) of no size.
    static std::optional<std::pair<Engine::Vector2, Engine::Vector2>> AnchorsFor(Engine::Rect safe, int width,
                                                                                 int height);
};
