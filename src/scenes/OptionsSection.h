#pragma once

namespace Engine {
class Node;
}

namespace Scenes {

// The options menu (vibration and menu-sound switches) over the main menu, and the button on the
// main menu that opens it.
void BuildOptions(Engine::Node* canvas, Engine::Node* mainMenu);

// The no-internet notice at the top of the screen and the manager that shows it. It takes no input,
// so it never stands in the way of play.
void BuildConnectivityNotice(Engine::Node* canvas);

}  // namespace Scenes
