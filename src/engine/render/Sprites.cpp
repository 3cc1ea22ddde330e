#include "engine/render/Sprites.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/ProceduralArt.h"

namespace Engine {
namespace {
// How to draw a picture that nobody has asked for yet.
struct Recipe {
    std::function<PixelBuffer()> draw;
    float pixelsPerUnit = 1.0f;
    SpriteBorder border;
};

struct Library {
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, Recipe, std::less<>> recipes;
    std::set<std::string, std::less<>> reportedMissing;
    bool generated = false;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

void Add(Library& library, const std::string& name, std::function<PixelBuffer()> draw, float pixelsPerUnit,
         SpriteBorder border = {}) {
    library.recipes[name] = Recipe{std::move(draw), pixelsPerUnit, border};
}
}  // namespace

std::string Sprites::TileFaceName(int up, int down) {
    return "tile_" + std::to_string(up) + "_" + std::to_string(down);
}

void Sprites::Generate(int screenHeightPixels) {
    Library& library = TheLibrary();
    if (library.generated) {
        return;
    }
    library.generated = true;
    // A tile is one world unit long; at the opening camera (four units of height) that is a quarter of
    // the screen, drawn a little larger so that it stays sharp when the camera zooms in.
    int tileHeight = static_cast<int>(static_cast<float>(screenHeightPixels) * 0.3f);
    tileHeight = std::clamp(tileHeight, 128, 640) & ~1;
    const float ppu = static_cast<float>(tileHeight);
    // Faces up to nine pips exist for custom sets, but a game uses only its own: each picture is drawn
    // the first time it is asked for, which keeps start-up short and memory small.
    auto blank = std::make_shared<std::optional<PixelBuffer>>();
    for (int up = 0; up <= 9; ++up) {
        for (int down = 0; down <= 9; ++down) {
            Add(
                library, TileFaceName(up, down),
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
    Add(
        library, "tile_back", [tileHeight] { return ProceduralArt::TileBack(tileHeight); }, ppu);
    Add(
        library, "tile_highlight", [tileHeight] { return ProceduralArt::TileHighlight(tileHeight); }, ppu);
    Add(
        library, "tile_shadow", [tileHeight] { return ProceduralArt::TileShadow(tileHeight); }, ppu);

    constexpr float kUiPixelsPerUnit = 100.0f;
    Add(library, "panel", [] { return ProceduralArt::Panel(128, 40.0f); }, kUiPixelsPerUnit,
        {48, 48, 48, 48});
    Add(library, "button", [] { return ProceduralArt::Button(128, 36.0f); }, kUiPixelsPerUnit,
        {44, 44, 44, 44});
    Add(library, "slider_background", [] { return ProceduralArt::Pill(96, 32, 0.55f); }, kUiPixelsPerUnit,
        {16, 16, 16, 16});
    Add(library, "slider_fill", [] { return ProceduralArt::Pill(96, 32, 1.0f); }, kUiPixelsPerUnit,
        {16, 16, 16, 16});
    Add(
        library, "slider_handle", [] { return ProceduralArt::Knob(96); }, kUiPixelsPerUnit);
    Add(library, "switch_background", [] { return ProceduralArt::Pill(128, 64, 1.0f); }, kUiPixelsPerUnit,
        {32, 32, 32, 32});
    Add(
        library, "switch_knob", [] { return ProceduralArt::Knob(64); }, kUiPixelsPerUnit);
    Add(
        library, "dot", [] { return ProceduralArt::Dot(32); }, kUiPixelsPerUnit);
    Add(library, "white", [] { return ProceduralArt::Solid(4); }, kUiPixelsPerUnit, {1, 1, 1, 1});
    Add(
        library, "table", [] { return ProceduralArt::Table(360, 640); }, 64.0f);
}

bool Sprites::Generated() {
    return TheLibrary().generated;
}

const Sprite* Sprites::Get(std::string_view name) {
    Library& library = TheLibrary();
    if (!library.generated) {
        Generate();
    }
    const auto it = library.sprites.find(name);
    if (it != library.sprites.end()) {
        return it->second.get();
    }
    if (const auto recipe = library.recipes.find(name); recipe != library.recipes.end()) {
        const std::string key(name);
        auto sprite = std::make_unique<Sprite>(key, recipe->second.draw(), recipe->second.pixelsPerUnit,
                                               recipe->second.border);
        library.recipes.erase(recipe);
        return library.sprites.emplace(key, std::move(sprite)).first->second.get();
    }
    if (!library.reportedMissing.contains(name)) {
        library.reportedMissing.emplace(name);
        Log::Error("Unknown sprite: " + std::string(name));
    }
    return nullptr;
}

const Sprite* Sprites::TileFace(int up, int down) {
    return Get(TileFaceName(up, down));
}

std::vector<std::string> Sprites::Names() {
    if (!Generated()) {
        Generate();
    }
    std::vector<std::string> names;
    for (const auto& [name, sprite] : TheLibrary().sprites) {
        names.push_back(name);
    }
    for (const auto& [name, recipe] : TheLibrary().recipes) {
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
