/*
 * Keeps two things in step with the sliding panel: the flag that says whether tiles may be taken,
 * and the share of the screen height the board camera frames. Open and Close only pass the request
 * to the panel; LateUpdate then compares the band from BoardBand with the stored one and calls the
 * camera when either edge has moved. Awake registers the view under its interface, so other code
 * reaches it through the service locator.
 */
#include "domino/view/game/BoneyardView.h"

#include <algorithm>
#include <cmath>

#include "domino/controller/DependencyCache.h"
#include "domino/model/ServiceLocator.h"
#include "domino/view/general/panel/DynamicPanelView.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace VornTemplates::Domino::View {

void BoneyardView::Awake() {
    _canTakeTiles = true;
    Model::ServiceLocator::Instance().Set<IBoneyardView>(this);
}

void BoneyardView::LateUpdate() {
    // Screen positions read back through the camera carry rounding; only a real change reframes.
    constexpr float kSameShare = 1e-3f;
    const std::pair<float, float> band = BoardBand();
    if (std::abs(band.first - _band.first) < kSameShare &&
        std::abs(band.second - _band.second) < kSameShare) {
        return;
    }
    _band = band;
    // The camera is optional here: a scene without one shows the panel the same.
    if (auto* camera = Model::ServiceLocator::Instance().Find<Controller::ICameraController>()) {
        camera->FrameWithin(band.first, band.second);
    }
}

std::pair<float, float> BoneyardView::BoardBand() const {
    const float height = static_cast<float>(Engine::Screen::Height());
    if (_dynamicPanelView == nullptr || !_dynamicPanelView->IsOpen() || _boardSpace == nullptr ||
        height <= 0.0f) {
        return {0.0f, 1.0f};
    }
    // Corner 0 gives the lower edge and corner 1 the upper one: on a screen 1000 high, edges at
    // 400 and 950 make the band {0.4, 0.95}. Clamping holds a space that reaches past the screen
    // within 0..1.
    Engine::Vector3 corners[4];
    _boardSpace->GetWorldCorners(corners);
    const Engine::CameraView view = Engine::Runtime::Current().Extension<Engine::RenderSystem>().MainView();
    const float bottom = view.WorldToScreen(corners[0]).y / height;
    const float top = view.WorldToScreen(corners[1]).y / height;
    return {std::clamp(bottom, 0.0f, 1.0f), std::clamp(top, 0.0f, 1.0f)};
}

void BoneyardView::SetAllowTakeTiles(bool value) {
    _canTakeTiles = value;
}

void BoneyardView::CanTakeTiles(bool value) {
    _canTakeTiles = value;
}

void BoneyardView::Open() {
    if (_dynamicPanelView == nullptr) {
        return;
    }
    // The slide belongs to the panel's node, which may outlive this view.
    _dynamicPanelView->Open([this, alive = AliveToken()] {
        // The token has to be tested first, because reading _canTakeTiles goes through this, which
        // is valid only while the view lives.
        if (!alive.expired() && !_canTakeTiles) {
            _canTakeTiles = true;
        }
    });
}

void BoneyardView::Close() {
    if (_dynamicPanelView != nullptr) {
        _dynamicPanelView->Close();
    }
}

}  // namespace VornTemplates::Domino::View
