#pragma once

#include <map>

#include "domino/model/match/TileFacing.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Node;
}

namespace VornTemplates::Domino::Controller {

class DominoTileRotationHandler;

// The drop shadow of a board tile: a child node drawn behind the tile and nudged, in the tile's own
// coordinates, so that it always falls just below the tile on screen however the tile faces.
// (A concrete class despite its name.)
class ITileShadowWorld {
public:
    // Draws `root` behind its tile and follows the facing changes of `rotationHandler`, which must not
    // outlive this shadow with the listener still attached.
    ITileShadowWorld(Engine::Node* root, DominoTileRotationHandler& rotationHandler);

    // The listener points at this object, so it stays where it was made.
    ITileShadowWorld(const ITileShadowWorld&) = delete;
    ITileShadowWorld& operator=(const ITileShadowWorld&) = delete;

    void SetRotation(Model::TileFacing facing);

    Engine::Vector3 Target() const { return _target; }

private:
    Engine::Node* _transform;
    Engine::Vector3 _target;
    std::map<Model::TileFacing, Engine::Vector3> _rotsDict;
};

}  // namespace VornTemplates::Domino::Controller
