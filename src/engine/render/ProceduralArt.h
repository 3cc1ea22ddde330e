#pragma once

#include "engine/render/PixelBuffer.h"

namespace Engine {

// Draws the game's pictures in memory. Tile pictures are `TileWidth(h)` by `h` pixels (half as wide
// as high) so that every tile picture has the same footprint; the frames around a tile (highlight,
// shadow) add `TileMargin(h)` on every side.
class ProceduralArt {
public:
    static int TileWidth(int tileHeight) { return tileHeight / 2; }
    static int TileMargin(int tileHeight) { return tileHeight / 16; }

    // A vertical face: `up` pips on the top half, `down` on the bottom half (0..9 each).
    static PixelBuffer TileFace(int up, int down, int tileHeight);
    // The face without pips, and the pips laid onto such a face; drawing the blank face once and
    // copying it keeps the start-up short.
    static PixelBuffer BlankFace(int tileHeight);
    static void AddPips(PixelBuffer& face, int up, int down);
    static PixelBuffer TileBack(int tileHeight);
    static PixelBuffer TileHighlight(int tileHeight);
    static PixelBuffer TileShadow(int tileHeight);

    // Widgets, drawn in white and greys so that the interface can tint them.
    static PixelBuffer Panel(int size, float radius);
    static PixelBuffer Button(int size, float radius);
    static PixelBuffer Pill(int width, int height, float shade);
    static PixelBuffer Knob(int size);
    static PixelBuffer Dot(int size);
    static PixelBuffer Solid(int size);
    // The felt of the table: dark green, lighter in the middle, with a faint weave.
    static PixelBuffer Table(int width, int height);

    // Pip centres of a value on a 3×3 grid, as (column, row) offsets in -1..1, row -1 at the top.
    struct GridPoint {
        int column;
        int row;
    };
    static int PipPattern(int value, GridPoint (&out)[9]);

private:
    static void PaintTileBody(PixelBuffer& target, float x, float y, float w, float h, Color top,
                              Color bottom, Color rim);
};

}  // namespace Engine
