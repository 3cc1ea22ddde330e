/*
 * Keeps one mark per player on the tile that player laid last. LateUpdate reads the list of laid
 * tiles anew on each call and stores nothing, so a mark follows its tile and disappears when its
 * player has none on the board.
 */
#include "domino/view/game/LastMoveView.h"

#include <vector>

#include "domino/controller/DependencyCache.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::View {

namespace {
// Just under the highlight of a join in progress, over the tiles.
constexpr float kMarkDepth = -2.0f;

const Controller::DominoTileWorld* LastOf(const std::vector<Controller::DominoTileWorld*>& laid,
                                          Model::Owner owner) {
    // Searched from the back, so the first match is the owner's newest tile.
    for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
        if ((*it)->TileOwner == owner) {
            return *it;
        }
    }
    return nullptr;
}

void Mark(Engine::Node* mark, const Controller::DominoTileWorld* tile) {
    if (mark == nullptr) {
        return;
    }
    if (tile == nullptr) {
        if (mark->ActiveSelf()) {
            mark->SetActive(false);
        }
        return;
    }
    const Engine::Vector3 at = tile->GetNode()->LocalPosition();
    // Local coordinates are copied as they are, so the mark lines up only while its parent's space
    // matches that of the tile's parent.
    mark->LocalPosition({at.x, at.y, kMarkDepth});
    mark->LocalEulerAngles(tile->GetNode()->LocalEulerAngles());
    if (!mark->ActiveSelf()) {
        mark->SetActive(true);
    }
}
}  // namespace

void LastMoveView::LateUpdate() {
    Controller::ITileCollection* collections = Controller::DependencyCache::TilesCollections();
    if (collections == nullptr) {
        return;
    }
    const std::vector<Controller::DominoTileWorld*>& laid = collections->MovementsDone();
    Mark(_playerMark, LastOf(laid, Model::Owner::Player1));
    Mark(_computerMark, LastOf(laid, Model::Owner::Player2));
}

}  // namespace VornTemplates::Domino::View
