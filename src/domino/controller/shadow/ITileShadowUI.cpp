/*
 * Translates tile facings into shadow distances: the constructor fills a lookup table and
 * subscribes to the rotation handler, whose later facing changes arrive in SetRotation and go on
 * to the setter.
 */
#include "domino/controller/shadow/ITileShadowUI.h"

#include <utility>

#include "domino/controller/tile/DominoTileRotationHandler.h"

namespace VornTemplates::Domino::Controller {

ITileShadowUI::ITileShadowUI(ShadowDistanceSetter shadowComponent, DominoTileRotationHandler& rotationHandler)
    : _shadowComponent(std::move(shadowComponent)),
      _rotsDict{{Model::TileFacing::Down, {1.0f, 7.0f}},
                {Model::TileFacing::Right, {7.0f, 1.0f}},
                {Model::TileFacing::Left, {-7.0f, 1.0f}},
                {Model::TileFacing::Up, {1.0f, -7.0f}}} {
    rotationHandler.AddListener([this](Model::TileFacing facing) { SetRotation(facing); });
}

void ITileShadowUI::SetRotation(Model::TileFacing facing) {
    const auto it = _rotsDict.find(facing);
    // A facing without an entry resets the shadow to the default vector rather than keeping the
    // last distance.
    const Engine::Vector2 distance = it != _rotsDict.end() ? it->second : Engine::Vector2{};
    if (_shadowComponent) {
        _shadowComponent(distance);
    }
}

}  // namespace VornTemplates::Domino::Controller
