#pragma once

#include <vector>

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace VornTemplates::Domino::Controller {
class DominoTileWorld;
class TileWorldRootHandler;
}  // namespace VornTemplates::Domino::Controller

namespace Scenes {

// What one section of the game scene hands to the next while the scene is being built: the nodes and
// components that other sections attach to or wire together. Nothing here owns anything.
struct GameSceneParts {
    Engine::Camera* camera = nullptr;
    Engine::Node* board = nullptr;
    VornTemplates::Domino::Controller::TileWorldRootHandler* roots = nullptr;
    std::vector<VornTemplates::Domino::Controller::DominoTileWorld*> tiles;
    Engine::Node* services = nullptr;
    Engine::Node* canvas = nullptr;
    Engine::Node* hud = nullptr;
    Engine::Node* overlay = nullptr;
};

}  // namespace Scenes
