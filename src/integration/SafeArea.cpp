/*
 * Turns the device's safe area from pixels into fractions of the screen and writes them as the
 * rectangle's two anchors. AnchorsFor works from its arguments alone, while Fit gathers the live
 * values for it.
 */
#include "integration/SafeArea.h"

#include "engine/core/Node.h"
#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void SafeArea::Awake() {
    Fit();
}

void SafeArea::Fit() {
    if (rectTransform == nullptr) {
        rectTransform = GetNode()->GetComponent<Engine::RectTransform>();
    }
    safeArea = Engine::Device::SafeArea();
    const auto anchors = AnchorsFor(safeArea, Engine::Screen::Width(), Engine::Screen::Height());
    // safeArea is already updated here, even when the anchors stay as they were.
    if (rectTransform == nullptr || !anchors) {
        return;
    }
    rectTransform->AnchorMin(anchors->first);
    rectTransform->AnchorMax(anchors->second);
}

std::optional<std::pair<Engine::Vector2, Engine::Vector2>> SafeArea::AnchorsFor(Engine::Rect safe, int width,
                                                                                int height) {
    if (width <= 0 || height <= 0 || safe.width <= 0.0f || safe.height <= 0.0f) {
        return std::nullopt;
    }
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // A safe area at (0, 100) sized 1000 x 1800 on a 1000 x 2000 screen gives (0, 0.05) and (1,
    // 0.95).
    return std::make_pair(Engine::Vector2{safe.x / w, safe.y / h},
                          Engine::Vector2{(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}
