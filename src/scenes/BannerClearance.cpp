/*
 * Polls the visible banner height late in each frame and shifts the row when that height has
 * changed.
 */
#include "scenes/BannerClearance.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void BannerClearance::Awake() {
    _rect = GetNode()->GetComponent<Engine::RectTransform>();
    if (_rect != nullptr) {
        _restingPosition = _rect->AnchoredPosition();
    }
}

void BannerClearance::LateUpdate() {
    if (_rect == nullptr) {
        return;
    }
    // Only read: a scene without ads has no network and nothing to clear.
    const auto* network = Engine::Runtime::Current().FindExtension<Engine::HouseAdNetwork>();
    const float height = network != nullptr ? network->VisibleBannerHeight() : 0.0f;
    if (height == _raisedBy) {
        return;
    }
    _raisedBy = height;
    // Counted from the resting position, so raises never add up: a row resting at 20 goes to 120
    // for a height of 100, to 170 for 150 and back to 20 for 0.
    _rect->AnchoredPosition({_restingPosition.x, _restingPosition.y + height});
}

}  // namespace Scenes
