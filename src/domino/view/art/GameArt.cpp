#include "domino/view/art/GameArt.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "domino/model/TilePictures.h"
#include "domino/view/art/ProceduralArt.h"
#include "engine/render/Sprites.h"

namespace VornTemplates::Domino::View {

using Engine::PixelBuffer;
using Engine::Sprites;

std::string GameArt::TileFaceName(int up, int down) {
    return Model::TilePictures::Face(up, down);
}

const Engine::Sprite* GameArt::TileFace(int up, int down) {
    return Sprites::Get(TileFaceName(up, down));
}

void GameArt::Register(int screenHeightPixels) {
    // A tile is one world unit long; at the opening camera (four units of height) that is a quarter of
    // the screen, drawn a little larger so that it stays sharp when the camera zooms in.
    int tileHeight = static_cast<int>(static_cast<float>(screenHeightPixels) * 0.3f);
    tileHeight = std::clamp(tileHeight, 128, 640) & ~1;
    const auto ppu = static_cast<float>(tileHeight);
    const int tileWidth = ProceduralArt::TileWidth(tileHeight);
    const int framed = 2 * ProceduralArt::TileMargin(tileHeight);
    // Every picture is registered with its size and painted when it is first drawn: the game scene
    // places all its tiles while the menu is up, and the menu hides them.
    // Faces up to nine pips exist for custom sets, but a game draws only the faces it shows; they all
    // copy one blank face, drawn once.
    auto blank = std::make_shared<std::optional<PixelBuffer>>();
    for (int up = 0; up <= Model::TilePictures::kMaximumPips; ++up) {
        for (int down = 0; down <= Model::TilePictures::kMaximumPips; ++down) {
            Sprites::Register(
                TileFaceName(up, down), tileWidth, tileHeight,
                [blank, tileHeight, up, down] {
                    if (!blank->has_value()) {
                        *blank = ProceduralArt::BlankFace(tileHeight);
                    }
                    PixelBuffer face = **blank;
                    ProceduralArt::AddPips(face, up, down);
                    return face;
                },
                ppu);
        }
    }
    Sprites::Register(
        Model::TilePictures::kBack, tileWidth, tileHeight,
        [tileHeight] { return ProceduralArt::TileBack(tileHeight); }, ppu);
    Sprites::Register(
        "tile_highlight", tileWidth + framed, tileHeight + framed,
        [tileHeight] { return ProceduralArt::TileHighlight(tileHeight); }, ppu);
    Sprites::Register(
        "tile_outline", tileWidth + framed, tileHeight + framed,
        [tileHeight] { return ProceduralArt::TileOutline(tileHeight); }, ppu);
    Sprites::Register(
        "tile_shadow", tileWidth + framed, tileHeight + framed,
        [tileHeight] { return ProceduralArt::TileShadow(tileHeight); }, ppu);

    constexpr float kUiPixelsPerUnit = 100.0f;
    Sprites::Register("panel", 128, 128, [] { return ProceduralArt::Panel(128, 40.0f); }, kUiPixelsPerUnit,
                      {48, 48, 48, 48});
    Sprites::Register("button", 128, 128, [] { return ProceduralArt::Button(128, 36.0f); }, kUiPixelsPerUnit,
                      {44, 44, 44, 44});
    // The capsules keep two rows between their rounded top and bottom: a sliced picture whose borders
    // meet has nothing to stretch, and drew its middle as a see-through stripe.
    Sprites::Register("slider_background", 96, 34, [] { return ProceduralArt::Pill(96, 34, 0.55f); },
                      kUiPixelsPerUnit, {16, 16, 16, 16});
    Sprites::Register("slider_fill", 96, 34, [] { return ProceduralArt::Pill(96, 34, 1.0f); },
                      kUiPixelsPerUnit, {16, 16, 16, 16});
    Sprites::Register(
        "slider_handle", 96, 96, [] { return ProceduralArt::Knob(96); }, kUiPixelsPerUnit);
    Sprites::Register("switch_background", 128, 66, [] { return ProceduralArt::Pill(128, 66, 1.0f); },
                      kUiPixelsPerUnit, {32, 32, 32, 32});
    Sprites::Register(
        "switch_knob", 64, 64, [] { return ProceduralArt::Knob(64); }, kUiPixelsPerUnit);
    Sprites::Register(
        "dot", 32, 32, [] { return ProceduralArt::Dot(32); }, kUiPixelsPerUnit);
    Sprites::Register("white", 4, 4, [] { return ProceduralArt::Solid(4); }, kUiPixelsPerUnit, {1, 1, 1, 1});
    Sprites::Register(
        "table", 360, 640, [] { return ProceduralArt::Table(360, 640); }, 64.0f);
}

}  // namespace VornTemplates::Domino::View
