/*
 * Moves a board tile's shadow node to suit the tile's facing: the constructor sets its drawing
 * order and subscribes, and SetRotation then places it by table.
 */
#include "domino/controller/shadow/ITileShadowWorld.h"

#include "domino/controller/tile/DominoTileRotationHandler.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

namespace VornTemplates::Domino::Controller {

ITileShadowWorld::ITileShadowWorld(Engine::Node* root, DominoTileRotationHandler& rotationHandler)
    : _transform(root),
      _rotsDict{{Model::TileFacing::Down, {0.0f, 0.05f, 0.0f}},
                {Model::TileFacing::Right, {0.05f, 0.0f, 0.0f}},
                {Model::TileFacing::Left, {-0.05f, 0.0f, 0.0f}},
                {Model::TileFacing::Up, {0.0f, -0.05f, 0.0f}}} {
    if (_transform != nullptr) {
        if (auto* renderer = _transform->GetComponent<Engine::SpriteRenderer>()) {
            renderer->SortingOrder(-1);
        }
    }
    // Subscribing reports nothing by itself, so the node keeps its position until the handler next
    // announces a change.
    rotationHandler.AddListener([this](Model::TileFacing facing) { SetRotation(facing); });
}

void ITileShadowWorld::SetRotation(Model::TileFacing facing) {
    const auto it = _rotsDict.find(facing);
    // Stored even when there is no node, so Target() gives the latest offset either way.
    _target = it != _rotsDict.end() ? it->second : Engine::Vector3{};
    if (_transform != nullptr) {
        _transform->LocalPosition(_target);
    }
}

}  // namespace VornTemplates::Domino::Controller
