/*
 * Moves each name from a recipe to a finished sprite. Register stores a recipe and drops a sprite
 * made earlier; the first Get turns the recipe into a sprite that the library owns, and later
 * calls return that same one.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

void SpriteLibrary::Register(const std::string& name, Draw draw, float pixelsPerUnit, SpriteBorder border) {
    // Destroys the sprite made earlier under this name, so pointers that Get returned for it must
    // not be used after this.
    _sprites.erase(name);
    _reportedMissing.erase(name);
    _recipes[name] = Recipe{std::move(draw), pixelsPerUnit, border};
}

void SpriteLibrary::Register(const std::string& name, int width, int height, Draw draw, float pixelsPerUnit,
                             SpriteBorder border) {
    _sprites.erase(name);
    _reportedMissing.erase(name);
    _recipes[name] = Recipe{std::move(draw), pixelsPerUnit, border, width, height};
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
    if (const auto drawn = _sprites.find(name); drawn != _sprites.end()) {
        return drawn->second.get();
    }
    if (const auto recipe = _recipes.find(name); recipe != _recipes.end()) {
        const std::string key(name);
        Recipe& made = recipe->second;
        // With a known size the painter is handed to the sprite without running; otherwise it runs
        // here, since the sprite takes its size from the pixels.
        auto sprite = made.width > 0 && made.height > 0
                          ? std::make_unique<Sprite>(key, made.width, made.height, std::move(made.draw),
                                                     made.pixelsPerUnit, made.border)
                          : std::make_unique<Sprite>(key, made.draw(), made.pixelsPerUnit, made.border);
        // Erased only now because `made` refers into this entry.
        _recipes.erase(recipe);
        return _sprites.emplace(key, std::move(sprite)).first->second.get();
    }
    if (!_reportedMissing.contains(name)) {
        _reportedMissing.emplace(name);
        Log::Error("Unknown sprite: " + std::string(name));
    }
    return nullptr;
}

bool SpriteLibrary::Contains(std::string_view name) const {
    return _sprites.contains(name) || _recipes.contains(name);
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) {
        names.push_back(name);
    }
    for (const auto& [name, recipe] : _recipes) {
        names.push_back(name);
    }
    // Each map is sorted by itself, but the two lists appended are not.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
