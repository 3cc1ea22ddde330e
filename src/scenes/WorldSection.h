#pragma once

namespace VornTemplates::Domino::Controller {
struct GameContent;
}

namespace Scenes {

struct GameSceneParts;

// The table: the camera and its framing, the board, the five tile roots and one board piece per tile
// record, each with its picture, its collider and its shadow.
void BuildWorld(GameSceneParts& parts, const VornTemplates::Domino::Controller::GameContent& content);

}  // namespace Scenes
