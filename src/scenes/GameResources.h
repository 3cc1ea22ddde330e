#pragma once

namespace Scenes {

// Hands the game's pictures and sounds to the current runtime's sprite and clip libraries. The app
// calls it once the screen size is known (the tile pictures are drawn for that size).
class GameResources {
public:
    static void Register(int screenHeightPixels);
};

}  // namespace Scenes
