#pragma once

#include "domino/model/match/LineLayout.h"
#include "domino/model/match/LineSettings.h"
#include "engine/core/Vector3.h"

namespace Engine {
class BoxCollider2D;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::Controller {

// Where neighbours of a board tile go on screen: the line's anchors (Model::LineLayout, the one place
// that knows them) from the tile's local position at the moment of the call, in the board's units. L
// is the tile's long size, S its short size, both taken once from its collider and scale.
class DominoTileWorldPositionHelper {
public:
    // Keeps the node and its collider and measures the tile. A node without a collider measures 0.
    void Init(Engine::Node* root);

    // Joins along the line of play.
    Engine::Vector3 GetPosRight(bool isFlip) const;
    Engine::Vector3 GetPosLeft(bool isFlip) const;
    Engine::Vector3 GetPosUp() const;
    Engine::Vector3 GetPosDown() const;
    Engine::Vector3 GetPosUpForEqual() const;
    Engine::Vector3 GetPosDownForEqual() const;

    // Corners used when the line bends at the board's limits. The names are historical: the first
    // two both lie up and to the right, GetPosUpRight up and to the left.
    Engine::Vector3 GetPosUpLeft() const;
    Engine::Vector3 GetPosDownRight() const;
    Engine::Vector3 GetPosUpRight() const;
    Engine::Vector3 ReorderToDownRight() const;
    Engine::Vector3 GetPosDownToRight() const;
    Engine::Vector3 ReorderToDownLeft() const;
    Engine::Vector3 GetPosDownToLeft() const;

    Engine::Node* transform = nullptr;
    Engine::BoxCollider2D* coll = nullptr;
    float sizeY = 0.0f;  // L, the long size
    float sizeX = 0.0f;  // S, the short size

    // The line's settings for this tile's size.
    Model::LineSettings Line() const;

private:
    Engine::Vector3 Offset(Model::BoardPoint offset) const;
};

}  // namespace VornTemplates::Domino::Controller
