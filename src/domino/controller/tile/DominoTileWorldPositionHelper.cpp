/*
 * Measures a tile once in Init and then answers each anchor as the tile's current local position
 * plus a fixed combination of its long and short size. Init has to run first, and again if the
 * scale or collider changes; until then the sizes are 0 and the anchors fall on the tile itself.
 */
#include "domino/controller/tile/DominoTileWorldPositionHelper.h"

#include "engine/core/Node.h"
#include "engine/render/BoxCollider2D.h"

namespace VornTemplates::Domino::Controller {

void DominoTileWorldPositionHelper::Init(Engine::Node* root) {
    transform = root;
    coll = root != nullptr ? root->GetComponent<Engine::BoxCollider2D>() : nullptr;
    if (coll == nullptr) {
        sizeY = 0.0f;
        sizeX = 0.0f;
        return;
    }
    const Engine::Vector3 scale = root->LocalScale();
    sizeY = coll->Size().y * scale.y;
    sizeX = coll->Size().x * scale.x;
}

Engine::Vector3 DominoTileWorldPositionHelper::Offset(float dx, float dy) const {
    const Engine::Vector3 here = transform != nullptr ? transform->LocalPosition() : Engine::Vector3{};
    return {here.x + dx, here.y + dy, here.z};
}

// With L = 2 and S = 1 a tile in line goes 2 away, and a flipped one 1.5: half of this tile's
// length plus half of the other's width.
Engine::Vector3 DominoTileWorldPositionHelper::GetPosRight(bool isFlip) const {
    return Offset(isFlip ? sizeY - 0.5f * sizeX : sizeY, 0.0f);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosLeft(bool isFlip) const {
    return Offset(isFlip ? -(sizeY - 0.5f * sizeX) : -sizeY, 0.0f);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUp() const {
    return Offset(0.0f, sizeY);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDown() const {
    return Offset(0.0f, -sizeY);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpForEqual() const {
    return Offset(0.0f, sizeY - 0.5f * sizeX);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownForEqual() const {
    return Offset(0.0f, -(sizeY - 0.5f * sizeX));
}

// With L = 2 and S = 1 the offset is (1.5, 0.5): an upright tile beside a lying one, their bottom
// edges level.
Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpLef() const {
    return Offset(0.5f * (sizeX + sizeY), 0.5f * sizeX);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownRight() const {
    return Offset(0.5f * (sizeX + sizeY), 0.5f * sizeX);
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpRight() const {
    return Offset(-0.5f * (sizeX + sizeY), 0.5f * sizeX);
}

// With L = 2 and S = 1 the offset is (0.5, -1.5): a lying tile under an upright one, their left
// edges level.
Engine::Vector3 DominoTileWorldPositionHelper::ReorderToDownRight() const {
    return Offset(0.5f * sizeX, -(sizeY - 0.5f * sizeX));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownToRight() const {
    return ReorderToDownRight();
}

Engine::Vector3 DominoTileWorldPositionHelper::ReorderToDownLeft() const {
    return Offset(-0.5f * sizeX, -(sizeY - 0.5f * sizeX));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownToLeft() const {
    return ReorderToDownLeft();
}

}  // namespace VornTemplates::Domino::Controller
