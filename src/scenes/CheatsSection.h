#pragma once

namespace VornTemplates::Domino::Controller {
class DominoController;
}

namespace Scenes {

struct GameSceneParts;

// The developers' cheats panel (key C): points for either player, time, and the boneyard opened or
// shown. A match it touches does not go into the player's record.
void BuildCheats(GameSceneParts& parts, VornTemplates::Domino::Controller::DominoController* match);

}  // namespace Scenes
