#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace Engine {

// The current runtime's `SpriteLibrary`. Needs a runtime.
class Sprites {
public:
    static void Register(const std::string& name, SpriteLibrary::Draw draw, float pixelsPerUnit,
                         SpriteBorder border = {});
    // Painted when its pixels are first wanted; `draw` returns a picture of `width` by `height`.
    static void Register(const std::string& name, int width, int height, SpriteLibrary::Draw draw,
                         float pixelsPerUnit, SpriteBorder border = {});
    // The picture, or null with one error line for an unknown name.
    static const Sprite* Get(std::string_view name);
    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();
    static SpriteLibrary& Library();
};

}  // namespace Engine
