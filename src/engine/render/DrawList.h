#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawCommand.h"

namespace Engine {

class Sprite;

// A whole frame: the screen size, what is behind everything, and the commands in drawing order.
struct DrawList {
    int width = 0;
    int height = 0;
    Color clear = Color::Black();
    const Sprite* background = nullptr;
    std::vector<DrawCommand> commands;
};

}  // namespace Engine
