/*
 * Each frame, scales the two hand rows so their tiles fit the width, working from the tile lists
 * of the TilesCollectionsView on the same node.
 */
#include "scenes/HandSpacingFit.h"

#include <algorithm>

#include "domino/view/game/TilesCollectionsView.h"
#include "engine/core/Node.h"
#include "engine/core/Vector3.h"

namespace Scenes {

void HandSpacingFit::Awake() {
    _hands = GetNode()->GetComponent<VornTemplates::Domino::View::TilesCollectionsView>();
}

namespace {
void FitRow(Engine::Node* row, float fullScale, int tiles, float tileWidth, float gap, float available) {
    if (row == nullptr) {
        return;
    }
    // One tile of headroom: the row is laid out again right after a draw adds a tile.
    const int count = std::max(tiles + 1, 1);
    // The last tile has no gap after it. With 13 tiles, 14 are counted: 14 * 134 - 14 = 1862, so
    // at full scale 1 and 1040 available the row is drawn at about 0.56.
    const float width = (static_cast<float>(count) * (tileWidth + gap) - gap) * fullScale;
    const float scale = width > available ? fullScale * available / width : fullScale;
    const Engine::Vector3 target{scale, scale, 1.0f};
    // A settled row is left untouched.
    if (!(row->LocalScale() == target)) {
        row->LocalScale(target);
    }
}
}  // namespace

void HandSpacingFit::LateUpdate() {
    if (_hands == nullptr) {
        return;
    }
    // The gap stays fixed; only the row's scale gives way.
    _hands->_spacing = preferredGap;
    FitRow(humanRow, humanRowScale, static_cast<int>(_hands->TilesUIPlayer1Views().size()), tileWidth,
           preferredGap, availableWidth);
    FitRow(computerRow, computerRowScale, static_cast<int>(_hands->TilesUIPlayer2Views().size()), tileWidth,
           preferredGap, computerAvailableWidth);
}

}  // namespace Scenes
