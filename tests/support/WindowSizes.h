#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The window sizes the game supports, width by height in pixels, for tests that look at every one.
inline auto SupportedWindowSizes() {
    return ::testing::Values(std::pair{540, 960}, std::pair{320, 960}, std::pair{400, 900},
                             std::pair{320, 480}, std::pair{900, 700});
}

// A size's name in a test's name: "540x960".
inline std::string WindowSizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
