#pragma once

namespace VornTemplates::Domino::Controller {
class DominoController;
}

namespace Scenes {

struct GameSceneParts;

// The hidden cheats panel (key C): points for either player, time, and the boneyard opened or shown.
void BuildCheats(GameSceneParts& parts, VornTemplates::Domino::Controller::DominoController* match);

}  // namespace Scenes
