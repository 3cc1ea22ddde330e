#pragma once

namespace VornTemplates::Domino::Controller {
class DominoController;
struct GameContent;
}  // namespace VornTemplates::Domino::Controller

namespace Scenes {

struct GameSceneParts;

// The match's controllers on one services node: the match controller holding the full tile set, the
// opponent, the countdown and the sound effects.
VornTemplates::Domino::Controller::DominoController* BuildControllers(
    GameSceneParts& parts, const VornTemplates::Domino::Controller::GameContent& content);

}  // namespace Scenes
