#include "scenes/HandSpacingFit.h"

#include <algorithm>

#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"

namespace Scenes {

void HandSpacingFit::Awake() {
    _hands = GetNode()->GetComponent<VornTemplates::Domino::View::TilesCollectionsView>();
}

void HandSpacingFit::LateUpdate() {
    if (_hands == nullptr) {
        return;
    }
    const auto human = static_cast<int>(_hands->TilesUIPlayer1Views().size());
    const auto computer = static_cast<int>(_hands->TilesUIPlayer2Views().size());
    // One tile of headroom: the row is laid out again right after a draw adds a tile.
    const int tiles = std::max(human, (computer + 1) / 2) + 1;
    const float fitting =
        (availableWidth - tileWidth) / static_cast<float>(std::max(tiles - 1, 1)) - tileWidth;
    _hands->_spacing = std::min(preferredGap, fitting);
}

}  // namespace Scenes
