#include "domino/view/game/BoardBandView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "domino/controller/interfaces/ICameraController.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

namespace {
// The screen heights of a node's rectangle: bottom and top, in pixels from the bottom.
// The two corners of its left edge tell them (the other two are the same heights).
std::pair<float, float> HeightsOf(const Engine::RectTransform& rect, const Engine::CameraView& view) {
    const Engine::Rect r = rect.GetRect();
    const Engine::Node* node = rect.GetNode();
    const float a = view.WorldToScreen(node->TransformPoint({r.x, r.y, 0.0f})).y;
    const float b = view.WorldToScreen(node->TransformPoint({r.x, r.y + r.height, 0.0f})).y;
    return {std::min(a, b), std::max(a, b)};
}

// The heights of a node that is drawn and on the screen; nothing for any other.
std::optional<std::pair<float, float>> ShownHeights(const Engine::Node* node, float height,
                                                    const Engine::CameraView& view) {
    if (node == nullptr || !node->ActiveInHierarchy()) {
        return std::nullopt;
    }
    const auto* rect = node->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return std::nullopt;
    }
    const std::pair<float, float> heights = HeightsOf(*rect, view);
    if (heights.second > 0.0f && heights.first < height) {
        return heights;
    }
    return std::nullopt;
}
}  // namespace

BoardBandView::Bands BoardBandView::Measure() const {
    const float height = static_cast<float>(Engine::Screen::Height());
    if (height <= 0.0f) {
        return {{0.0f, 1.0f}, {0.0f, 1.0f}};
    }
    // Every rectangle is read once a frame: the camera's view and the corners are the dear part.
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    float bottom = 0.0f;
    float top = height;
    for (const Engine::Node* node : above) {
        if (const auto heights = ShownHeights(node, height, view)) {
            top = std::min(top, heights->first);
        }
    }
    for (const Engine::Node* node : below) {
        if (const auto heights = ShownHeights(node, height, view)) {
            bottom = std::max(bottom, heights->second);
        }
    }
    const auto shares = [height, top](float lowest) {
        const float from = std::clamp(lowest / height, 0.0f, 1.0f);
        return std::pair<float, float>{from, std::clamp(top / height, from, 1.0f)};
    };
    float withPanel = bottom;
    // The panel's resting place, not where its slide has got to: the camera glides there once.
    if (panel != nullptr && panel->IsOpen() && besidePanel != nullptr) {
        withPanel = std::max(bottom, HeightsOf(*besidePanel, view).first);
    }
    return {shares(withPanel), shares(bottom)};
}

std::pair<float, float> BoardBandView::Band(bool withPanel) const {
    const Bands bands = Measure();
    return withPanel ? bands.band : bands.room;
}

void BoardBandView::LateUpdate() {
    // Screen positions read back through the camera carry rounding; only a real change reframes.
    constexpr float kSameShare = 1e-3f;
    const auto same = [](std::pair<float, float> a, std::pair<float, float> b) {
        return std::abs(a.first - b.first) < kSameShare && std::abs(a.second - b.second) < kSameShare;
    };
    const auto [band, room] = Measure();
    if (same(band, _band) && same(room, _room)) {
        return;
    }
    _band = band;
    _room = room;
    // The camera is optional here: a scene without one lays the interface out the same.
    if (auto* camera = Model::ServiceLocator::Instance().Find<Controller::ICameraController>()) {
        camera->LineRoom(room.first, room.second);
        camera->FrameWithin(band.first, band.second);
    }
}

}  // namespace VornTemplates::Domino::View
