#pragma once

#include "engine/render/PixelBuffer.h"

namespace VornTemplates::Domino::View {

// Draws the game's pictures in memory. Tile pictures are `TileWidth(h)` by `h` pixels (half as wide
// as high) so that every tile picture has the same footprint; the frames around a tile (highlight,
// shadow) add `TileMargin(h)` on every side.
class ProceduralArt {
public:
    static int TileWidth(int tileHeight) { return tileHeight / 2; }
    static int TileMargin(int tileHeight) { return tileHeight / 16; }

    // A vertical face: `up` pips on the top half, `down` on the bottom half (0..9 each).
    static Engine::PixelBuffer TileFace(int up, int down, int tileHeight);
    // The face without pips, and the pips laid onto such a face; drawing the blank face once and
    // copying it keeps the start-up short.
    static Engine::PixelBuffer BlankFace(int tileHeight);
    static void AddPips(Engine::PixelBuffer& face, int up, int down);
    static Engine::PixelBuffer TileBack(int tileHeight);
    static Engine::PixelBuffer TileHighlight(int tileHeight);
    // A thick white ring just outside the tile's edge, rimmed in a dark line on both sides: tinted, it
    // shows its colour whole over the felt, over a neighbouring ivory tile and over the tile's own edge.
    static Engine::PixelBuffer TileOutline(int tileHeight);
    static Engine::PixelBuffer TileShadow(int tileHeight);

    // Widgets, drawn in white and greys so that the interface can tint them.
    static Engine::PixelBuffer Panel(int size, float radius);
    static Engine::PixelBuffer Button(int size, float radius);
    static Engine::PixelBuffer Pill(int width, int height, float shade);
    static Engine::PixelBuffer Knob(int size);
    static Engine::PixelBuffer Dot(int size);
    static Engine::PixelBuffer Solid(int size);
    // The felt of the table: dark green, lighter in the middle, with a faint weave.
    static Engine::PixelBuffer Table(int width, int height);

    // Pip centres of a value on a 3×3 grid, as (column, row) offsets in -1..1, row -1 at the top.
    struct GridPoint {
        int column;
        int row;
    };
    static int PipPattern(int value, GridPoint (&out)[9]);

private:
    static void PaintTileBody(Engine::PixelBuffer& target, float x, float y, float w, float h,
                              Engine::Color top, Engine::Color bottom, Engine::Color rim);
};

}  // namespace VornTemplates::Domino::View
