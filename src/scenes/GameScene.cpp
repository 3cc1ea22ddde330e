#include "scenes/GameScene.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "scenes/ControllersSection.h"
#include "scenes/GameSceneParts.h"
#include "scenes/WorldSection.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;

namespace {
void Build(const Controller::GameContent& content) {
    GameSceneParts parts;
    BuildWorld(parts, content);
    BuildControllers(parts, content);

    Engine::Node* canvas = Engine::Node::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    parts.canvas = canvas;
}
}  // namespace

void GameScene::Register(const Controller::GameContent& content) {
    const Controller::GameContent* source = &content;
    Engine::Runtime::Current().Scenes().Register(kName, [source] { Build(*source); });
}

}  // namespace Scenes
