#pragma once

#include <string>

namespace Engine {
class Sprite;
}

namespace VornTemplates::Domino::View {

// The game's pictures, registered into the runtime's sprite library at start-up and drawn on first
// use:
//   "tile_U_D"            face of a tile, U pips on top and D below (0..9 each), 0.5 x 1 world units
//   "tile_back"           the patterned back of a tile, same size
//   "tile_highlight"      glowing frame laid over a tile (a margin larger on every side)
//   "tile_shadow"         soft dark silhouette of a tile (same margin)
//   "panel", "button"     rounded widgets, nine-sliced, white to be tinted
//   "slider_background", "slider_fill", "slider_handle", "switch_background", "switch_knob"
//   "dot", "white"        a round dot and a plain white square
//   "table"               the felt of the table, drawn behind the board
class GameArt {
public:
    static constexpr int kDefaultScreenHeight = 960;

    // Tile pictures are sized for a screen of `screenHeightPixels`, so that they stay crisp at the
    // opening camera size.
    static void Register(int screenHeightPixels = kDefaultScreenHeight);
    static std::string TileFaceName(int up, int down);
    static const Engine::Sprite* TileFace(int up, int down);
};

}  // namespace VornTemplates::Domino::View
