#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

namespace Engine {

// The pictures of one runtime, looked up by name. The game registers how to draw each picture at
// start-up; a picture is drawn the first time it is asked for, so pictures a run never shows cost
// nothing. One registered with its size is drawn later still, when its pixels are first wanted (the
// first time it is drawn): a scene built with pictures it does not show yet starts sooner.
class SpriteLibrary final : public RuntimeExtension {
public:
    using Draw = std::function<PixelBuffer()>;

    explicit SpriteLibrary(Runtime& /*runtime*/) {}

    // A name registered again replaces the earlier picture, drawn or not.
    void Register(const std::string& name, Draw draw, float pixelsPerUnit, SpriteBorder border = {});
    // `draw` must return a picture of `width` by `height` pixels.
    void Register(const std::string& name, int width, int height, Draw draw, float pixelsPerUnit,
                  SpriteBorder border = {});
    // The picture, or null with one error line per unknown name.
    const Sprite* Get(std::string_view name);
    bool Contains(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    struct Recipe {
        Draw draw;
        float pixelsPerUnit = 1.0f;
        SpriteBorder border;
        // Known ahead (then painted when first wanted), or 0 (painted when first asked for).
        int width = 0;
        int height = 0;
    };

    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
    std::map<std::string, Recipe, std::less<>> _recipes;
    std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace Engine
