/*
 * Keeps the drawing surface's size in an extension of the current runtime; without a runtime,
 * reads give the defaults and writes are dropped.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {
namespace {
struct ScreenState : RuntimeExtension {
    explicit ScreenState(Runtime&) {}
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenState* State() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime != nullptr ? &runtime->Extension<ScreenState>() : nullptr;
}
}  // namespace

int Screen::Width() {
    const ScreenState* state = State();
    return state != nullptr ? state->width : kDefaultWidth;
}

int Screen::Height() {
    const ScreenState* state = State();
    return state != nullptr ? state->height : kDefaultHeight;
}

void Screen::SetSize(int width, int height) {
    ScreenState* state = State();
    if (state == nullptr) {
        return;
    }
    // Sizes below one pixel are raised to one, so a width of 0 is stored as 1.
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Setting the same size again marks no visual change, so it causes no redraw by itself.
    if (state->width != width || state->height != height) {
        state->width = width;
        state->height = height;
        Runtime::MarkVisualChange();
    }
}

}  // namespace Engine
