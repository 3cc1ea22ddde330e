#pragma once

namespace Engine {
class KeyboardNavigator;
}

namespace Scenes {

struct GameSceneParts;

// The application's one keyboard navigator, made on first use: Tab and Enter over whatever menu or
// window is in front, in the boot scene, the game scene and the dialogs that outlive them.
Engine::KeyboardNavigator* KeyboardNavigation();

// Play without a pointer: the table's keys (the hand focus, its places, play, draw, the in-game menu),
// which the navigator leaves alone while the table has them.
void BuildKeyboard(GameSceneParts& parts);

}  // namespace Scenes
