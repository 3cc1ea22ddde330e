#pragma once

namespace Engine {
class Node;
}

namespace Scenes {

// The reward partner's scene object, a root that survives scene changes.
class PartnerObjects {
public:
    // "ManagerRaveloTime": the partner's manager on a canvas of its own above the game, with its
    // balance popup and its 20-minute popup (both hidden). Returns the one there is when called again.
    static Engine::Node* CreateRaveloTime();
};

}  // namespace Scenes
