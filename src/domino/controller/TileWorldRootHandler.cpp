/*
 * Moves a board piece under the parent that fits its new place and brings its recorded place,
 * sprite or rotation into line where that place calls for it. Both SetRoot overloads drop a null
 * piece and then pick one helper; the helpers dereference the piece unchecked and rely on that.
 */
#include "domino/controller/TileWorldRootHandler.h"

#include "domino/controller/tile/DominoTileWorld.h"
#include "domino/model/ServiceLocator.h"
#include "engine/core/Node.h"

namespace VornTemplates::Domino::Controller {

void TileWorldRootHandler::Awake() {
    _registration = Model::ServiceLocator::Instance().Register<ITileRootWorldHandler>(this);
}

void TileWorldRootHandler::SetRoot(Model::Owner owner, DominoTileWorld* tileWorld) {
    if (tileWorld == nullptr) {
        return;
    }
    // An owner that is neither player, such as the 0 a turn starts from, leaves the piece
    // untouched.
    if (owner == Model::Owner::Player1 || owner == Model::Owner::Player2) {
        SetRootPlayer(tileWorld);
    }
}

void TileWorldRootHandler::SetRoot(Model::TilePlace place, DominoTileWorld* tileWorld) {
    if (tileWorld == nullptr) {
        return;
    }
    switch (place) {
        case Model::TilePlace::Boneyard:
            SetRootBoneyard(tileWorld);
            break;
        case Model::TilePlace::Player1Stack:
            SetRootPlayer(tileWorld);
            break;
        case Model::TilePlace::Player2Stack:
            SetRootIA(tileWorld);
            break;
        case Model::TilePlace::Board:
            SetBoard(tileWorld);
            break;
        case Model::TilePlace::InitMatch:
            SetRootInit(tileWorld);
            break;
    }
}

void TileWorldRootHandler::SetRootBoneyard(DominoTileWorld* tileWorld) {
    tileWorld->GetNode()->SetParent(rootBoneyardTokenWorld);
    tileWorld->Model.Place = Model::TilePlace::Boneyard;
    tileWorld->SetRotation(Model::TileFacing::Up);
}

void TileWorldRootHandler::SetRootPlayer(DominoTileWorld* tileWorld) {
    tileWorld->GetNode()->SetParent(rootPlayerTokenWorld);
    tileWorld->Model.Place = Model::TilePlace::Player1Stack;
    // A piece the opponent held before may still carry the blank sprite from SetRootIA; no other
    // helper here puts the value sprite back.
    tileWorld->SetValueSprite();
}

void TileWorldRootHandler::SetRootIA(DominoTileWorld* tileWorld) {
    tileWorld->GetNode()->SetParent(rootAITokenWorld);
    tileWorld->SetBlankSprite();
    tileWorld->Model.Place = Model::TilePlace::Player2Stack;
    tileWorld->SetRotation(Model::TileFacing::Up);
}

void TileWorldRootHandler::SetRootInit(DominoTileWorld* tileWorld) {
    Engine::Node* node = tileWorld->GetNode();
    node->SetParent(rootInitMatch);
    // Has to follow SetParent, which keeps the tile's place on screen by changing its local
    // position; zeroed earlier, the tile would miss the root's origin.
    node->LocalPosition(Engine::Vector3{});
    tileWorld->Model.Place = Model::TilePlace::InitMatch;
    tileWorld->SetRotation(Model::TileFacing::Up);
}

void TileWorldRootHandler::SetBoard(DominoTileWorld* tileWorld) {
    Engine::Node* node = tileWorld->GetNode();
    // The anchors were measured with this scale; a scaled board must not resize the tile's steps.
    const Engine::Vector3 scale = node->LocalScale();
    node->SetParent(board);
    // SetParent changes the local scale to keep the size on screen: a tile of scale 1 from an
    // unscaled parent would get 2 under a board scaled by 0.5. Putting 1 back lets it shrink with
    // the board.
    node->LocalScale(scale);
}

}  // namespace VornTemplates::Domino::Controller
