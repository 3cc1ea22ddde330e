#pragma once

namespace VornTemplates::Domino::Controller {
class DominoController;
}

namespace Scenes {

struct GameSceneParts;

// Everything over the match: the main menu with its how-to-play pages, the in-game menu button, the
// popups (settings and end of match) and, when asked for, the developers' cheats panel.
void BuildMenus(GameSceneParts& parts, VornTemplates::Domino::Controller::DominoController* match,
                bool withCheats);

}  // namespace Scenes
