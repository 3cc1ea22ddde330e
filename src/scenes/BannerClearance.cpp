/*
 * A late update takes the larger of the kept room and the visible banner height and moves the row
 * only when that changed, counting from the position Awake saved so raises never add up.
 */
#include "scenes/BannerClearance.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/HouseAdNetwork.h"
#include "engine/ui/RectTransform.h"

namespace Scenes {

void BannerClearance::Awake() {
    _rect = GetNode()->GetComponent<Engine::RectTransform>();
    if (_rect != nullptr) {
        _restingPosition = _rect->AnchoredPosition();
        _rect->AnchoredPosition({_restingPosition.x, _restingPosition.y + _keptRoom});
        _raisedBy = _keptRoom;
    }
}

void BannerClearance::LateUpdate() {
    if (_rect == nullptr) {
        return;
    }
    // Only read: a scene without ads has no network and nothing to clear.
    const auto* network = Engine::Runtime::Current().FindExtension<Engine::HouseAdNetwork>();
    const float height = network != nullptr ? network->VisibleBannerHeight() : 0.0f;
    // With 100 kept, a banner of 80 leaves the raise at 100; one of 130 makes it 130.
    const float raise = std::max(height, _keptRoom);
    if (raise == _raisedBy) {
        return;
    }
    _raisedBy = raise;
    _rect->AnchoredPosition({_restingPosition.x, _restingPosition.y + raise});
}

}  // namespace Scenes
