#pragma once

namespace Scenes {

struct GameSceneParts;

// Play without a pointer: the table's keys (the hand focus, its places, play, draw, the in-game menu)
// and Tab and Enter over the menus and windows, each with its outline.
void BuildKeyboard(GameSceneParts& parts);

}  // namespace Scenes
