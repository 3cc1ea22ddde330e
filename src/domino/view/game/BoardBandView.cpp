#include "domino/view/game/BoardBandView.h"

#include <algorithm>
#include <cmath>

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
std::pair<float, float> HeightsOf(const Engine::RectTransform* rect) {
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    const float a = view.WorldToScreen(corners[0]).y;
    const float b = view.WorldToScreen(corners[1]).y;
    return {std::min(a, b), std::max(a, b)};
}

// Only what is drawn and on the screen bounds the band.
const Engine::RectTransform* Shown(const Engine::Node* node, float height) {
    if (node == nullptr || !node->ActiveInHierarchy()) {
        return nullptr;
    }
    const auto* rect = node->GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return nullptr;
    }
    const auto [bottom, top] = HeightsOf(rect);
    return top > 0.0f && bottom < height ? rect : nullptr;
}
}  // namespace

std::pair<float, float> BoardBandView::Band(bool withPanel) const {
    const float height = static_cast<float>(Engine::Screen::Height());
    if (height <= 0.0f) {
        return {0.0f, 1.0f};
    }
    float bottom = 0.0f;
    float top = height;
    for (const Engine::Node* node : above) {
        if (const Engine::RectTransform* rect = Shown(node, height)) {
            top = std::min(top, HeightsOf(rect).first);
        }
    }
    for (const Engine::Node* node : below) {
        if (const Engine::RectTransform* rect = Shown(node, height)) {
            bottom = std::max(bottom, HeightsOf(rect).second);
        }
    }
    // The panel's resting place, not where its slide has got to: the camera glides there once.
    if (withPanel && panel != nullptr && panel->IsOpen() && besidePanel != nullptr) {
        bottom = std::max(bottom, HeightsOf(besidePanel).first);
    }
    bottom = std::clamp(bottom / height, 0.0f, 1.0f);
    return {bottom, std::clamp(top / height, bottom, 1.0f)};
}

void BoardBandView::LateUpdate() {
    // Screen positions read back through the camera carry rounding; only a real change reframes.
    constexpr float kSameShare = 1e-3f;
    const auto same = [](std::pair<float, float> a, std::pair<float, float> b) {
        return std::abs(a.first - b.first) < kSameShare && std::abs(a.second - b.second) < kSameShare;
    };
    const std::pair<float, float> band = Band();
    const std::pair<float, float> room = Band(false);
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
