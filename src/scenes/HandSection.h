#pragma once

namespace VornTemplates::Domino::Controller {
struct GameContent;
}

namespace Scenes {

struct GameSceneParts;

// What the player holds and touches: the two hand rows, the boneyard panel with its grid, the pool of
// on-screen tiles, the drag layer, the highlight over the board and the move hint.
void BuildHands(GameSceneParts& parts, const VornTemplates::Domino::Controller::GameContent& content);

}  // namespace Scenes
