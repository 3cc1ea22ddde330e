#pragma once

namespace VornTemplates::Domino::Controller {
struct DominoSettings;
}
namespace VornTemplates::Domino::View {
class MainMenuView;
}
namespace Engine {
class Node;
}

namespace Scenes {

// The how-to-play panel inside the main menu: the rule pages, the dot pager, the arrows and Back.
void BuildHowToPlay(Engine::Node* menuPanel, VornTemplates::Domino::View::MainMenuView* menu,
                    const VornTemplates::Domino::Controller::DominoSettings& settings);

}  // namespace Scenes
