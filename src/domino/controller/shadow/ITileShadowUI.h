#pragma once

#include <functional>
#include <map>

#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector2.h"

namespace VornTemplates::Domino::Controller {

class DominoTileRotationHandler;

// The drop shadow of an on-screen hand tile: the shadow effect of its picture gets a distance per
// facing so that the shadow stays below the tile as it turns. The effect is reached through a setter
// (the hand tile binds it to its image's shadow distance); an empty setter means the tile has no
// effect, and facing changes are then ignored. The hand tile keeps it for as long as its rotation
// handler holds the listener. (A concrete class despite its name.)
class ITileShadowUI {
public:
    using ShadowDistanceSetter = std::function<void(Engine::Vector2)>;

    ITileShadowUI(ShadowDistanceSetter shadowComponent, DominoTileRotationHandler& rotationHandler);

    // The listener points at this object, so it stays where it was made.
    ITileShadowUI(const ITileShadowUI&) = delete;
    ITileShadowUI& operator=(const ITileShadowUI&) = delete;

    void SetRotation(Model::TileFacing facing);

private:
    ShadowDistanceSetter _shadowComponent;
    std::map<Model::TileFacing, Engine::Vector2> _rotsDict;
};

}  // namespace VornTemplates::Domino::Controller
