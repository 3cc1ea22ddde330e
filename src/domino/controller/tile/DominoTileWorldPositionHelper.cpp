/*
 * Turns the offsets of the line layout into positions beside one tile. Init measures the tile
 * once, Line passes that size to LineLayout, and the getters add the resulting offset to the
 * node's current local position through Offset. Init must run before the getters give useful
 * places, and again if the collider or the scale changes.
 */
#include "domino/controller/tile/DominoTileWorldPositionHelper.h"

#include "engine/core/Node.h"
#include "engine/render/BoxCollider2D.h"

namespace VornTemplates::Domino::Controller {

using Model::JoinAnchor;
using Model::LineLayout;

// Size is collider size times the node's own scale, without its parents': a 1 by 2 collider at
// scale 0.5 gives sizeX 0.5 and sizeY 1. The node is kept even without a collider, so positions
// still start from it.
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

// Sets only the two tile sizes; the other settings keep the defaults of LineSettings.
Model::LineSettings DominoTileWorldPositionHelper::Line() const {
    Model::LineSettings line;
    line.tileLong = sizeY;
    line.tileShort = sizeX;
    return line;
}

// Adds the offset along the parent's axes, without applying the node's rotation, and keeps the
// depth. A tile at (3, 1) with offset (-0.5, 2) gives (2.5, 3). Before Init the origin stands in
// for the tile.
Engine::Vector3 DominoTileWorldPositionHelper::Offset(Model::BoardPoint offset) const {
    const Engine::Vector3 here = transform != nullptr ? transform->LocalPosition() : Engine::Vector3{};
    return {here.x + offset.x, here.y + offset.y, here.z};
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosRight(bool isFlip) const {
    return Offset(LineLayout::AnchorOffset(isFlip ? JoinAnchor::RightFlip : JoinAnchor::Right, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosLeft(bool isFlip) const {
    return Offset(LineLayout::AnchorOffset(isFlip ? JoinAnchor::LeftFlip : JoinAnchor::Left, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUp() const {
    return Offset(LineLayout::AnchorOffset(JoinAnchor::Up, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDown() const {
    return Offset(LineLayout::AnchorOffset(JoinAnchor::Down, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpForEqual() const {
    return Offset(LineLayout::AnchorOffset(JoinAnchor::UpForEqual, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownForEqual() const {
    return Offset(LineLayout::AnchorOffset(JoinAnchor::DownForEqual, Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpLeft() const {
    return Offset(LineLayout::UpperRight(Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownRight() const {
    return Offset(LineLayout::UpperRight(Line()));
}

// Mirrors the upper right corner by negating x, so an offset of (0.5, 1.5) becomes (-0.5, 1.5).
Engine::Vector3 DominoTileWorldPositionHelper::GetPosUpRight() const {
    const Model::BoardPoint upperRight = LineLayout::UpperRight(Line());
    return Offset({-upperRight.x, upperRight.y});
}

Engine::Vector3 DominoTileWorldPositionHelper::ReorderToDownRight() const {
    return Offset(LineLayout::BelowRight(Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownToRight() const {
    return ReorderToDownRight();
}

Engine::Vector3 DominoTileWorldPositionHelper::ReorderToDownLeft() const {
    return Offset(LineLayout::BelowLeft(Line()));
}

Engine::Vector3 DominoTileWorldPositionHelper::GetPosDownToLeft() const {
    return ReorderToDownLeft();
}

}  // namespace VornTemplates::Domino::Controller
