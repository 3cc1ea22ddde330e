#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// The game's pictures, drawn once (on first use) and looked up by name:
//   "tile_U_D"            face of a tile, U pips on top and D below (0..9 each), 0.5 x 1 world units
//   "tile_back"           the patterned back of a tile, same size
//   "tile_highlight"      glowing frame laid over a tile (a margin larger on every side)
//   "tile_shadow"         soft dark silhouette of a tile (same margin)
//   "panel", "button"     rounded widgets, nine-sliced, white to be tinted
//   "slider_background", "slider_fill", "slider_handle", "switch_background", "switch_knob"
//   "dot", "white"        a round dot and a plain white square
//   "table"               the felt of the table, drawn behind the board
class Sprites {
public:
    // Sets up every picture; each is drawn the first time it is asked for. Tile pictures are sized for a
    // screen of `screenHeightPixels` so that they stay crisp at the initial camera size; calling it
    // again does nothing.
    static void Generate(int screenHeightPixels = 960);
    static bool Generated();
    // The picture, or null with one error line for an unknown name. Generates with the defaults first
    // when nothing was generated yet.
    static const Sprite* Get(std::string_view name);
    static const Sprite* TileFace(int up, int down);
    static std::string TileFaceName(int up, int down);
    static std::vector<std::string> Names();
};

}  // namespace Engine
