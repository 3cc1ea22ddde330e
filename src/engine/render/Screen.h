#pragma once

namespace Engine {

// Size of the drawing surface in pixels. The window sets it when it opens or is resized; without a
// window it keeps the portrait default of 540 x 960. Kept per runtime, so every test starts afresh.
class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace Engine
