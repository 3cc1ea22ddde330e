#include "scenes/GameScene.h"

#include "domino/controller/DominoController.h"
#include "domino/controller/GameContent.h"
#include "domino/view/game/GameEndView.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "scenes/AdsSection.h"
#include "scenes/BoardBandSection.h"
#include "scenes/ControllersSection.h"
#include "scenes/GameSceneParts.h"
#include "scenes/HandSection.h"
#include "scenes/HudSection.h"
#include "scenes/KeyboardSection.h"
#include "scenes/MenuSection.h"
#include "scenes/WorldSection.h"

namespace Scenes {

namespace Controller = VornTemplates::Domino::Controller;
namespace View = VornTemplates::Domino::View;

namespace {
void Build(const Controller::GameContent& content, GameSceneOptions options) {
    GameSceneParts parts;
    BuildWorld(parts, content);
    Controller::DominoController* match = BuildControllers(parts, content);

    // The interface draws in hierarchy order: the bar and the score flights, then the hands (a lifted
    // tile goes over both), then the menus and the popups over everything.
    parts.canvas = Engine::Node::Create("Canvas");
    parts.canvas->AddComponent<Engine::Canvas>();
    BuildHud(parts, content.Settings.PointsEndMatch);
    BuildHands(parts, content);
    // A tap on the table while a game's end holds deals the next game at once.
    if (auto* moment = parts.canvas->FindChild("GameEnd")->GetComponent<View::GameEndView>()) {
        moment->onTap = [match] { match->SkipGameEndHold(); };
    }
    BuildMenus(parts, match, options.cheats);
    BuildAds(parts);
    BuildKeyboard(parts);
    BuildBoardBand(parts);
}
}  // namespace

void GameScene::Register(const Controller::GameContent& content, GameSceneOptions options) {
    const Controller::GameContent* source = &content;
    Engine::Runtime::Current().Scenes().Register(kName, [source, options] { Build(*source, options); });
}

}  // namespace Scenes
