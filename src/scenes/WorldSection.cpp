#include "scenes/WorldSection.h"

#include <string>

#include "domino/controller/CameraController.h"
#include "domino/controller/GameContent.h"
#include "domino/controller/TileWorldRootHandler.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "scenes/GameSceneParts.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;

namespace {
// A board piece is half a board unit wide and one long: two of them edge to edge make a square.
constexpr float kTileWidth = 0.5f;
constexpr float kTileLength = 1.0f;
// Tiles off the board wait far outside anything the camera can frame; the player sees the hand views.
constexpr float kOffstage = 1000.0f;
constexpr float kCameraDepth = -10.0f;
constexpr float kStartingZoom = 2.0f;

Engine::Node* Root(Engine::Node* parent, const char* name, float x, float y) {
    Engine::Node* root = Engine::Node::Create(name, parent);
    root->LocalPosition({x, y, 0.0f});
    return root;
}
}  // namespace

void BuildWorld(GameSceneParts& parts, const Controller::GameContent& content) {
    Engine::Node* cameraNode = Engine::Node::Create("Main Camera");
    cameraNode->Position({0.0f, 0.0f, kCameraDepth});
    parts.camera = cameraNode->AddComponent<Engine::Camera>();
    parts.camera->OrthographicSize(kStartingZoom);
    parts.camera->BackgroundSprite(Engine::Sprites::Get("table"));
    auto* framing = cameraNode->AddComponent<Controller::CameraController>(parts.camera);
    framing->_initZoom = kStartingZoom;

    Engine::Node* table = Engine::Node::Create("Table");
    parts.board = Engine::Node::Create("Board", table);
    Engine::Node* rootPlayer = Root(table, "RootPlayerTokenWorld", 0.0f, -kOffstage);
    Engine::Node* rootAI = Root(table, "RootAITokenWorld", 0.0f, kOffstage);
    Engine::Node* rootBoneyard = Root(table, "RootBoneyardTokenWorld", kOffstage, 0.0f);
    Engine::Node* rootInit = Root(table, "RootInitMatch", -kOffstage, 0.0f);
    parts.roots = table->AddComponent<Controller::TileWorldRootHandler>(rootPlayer, rootAI, rootBoneyard,
                                                                        rootInit, parts.board);

    // The renderer, collider and shadow child must be there before the piece is set up.
    for (const auto& model : content.Tiles) {
        Engine::Node* node = Engine::Node::Create(
            "Tile " + std::to_string(model.UpValue) + "x" + std::to_string(model.DownValue), rootInit);
        node->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Get(model.VisualBack));
        node->AddComponent<Engine::BoxCollider2D>()->Size({kTileWidth, kTileLength});
        Engine::Node* shadow = Engine::Node::Create("Shadow", node);
        shadow->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Get("tile_shadow"));
        parts.tiles.push_back(node->AddComponent<Controller::DominoTileWorld>(model));
    }
}

}  // namespace Scenes
