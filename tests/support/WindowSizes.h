#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

// The window sizes the game supports, width by height in pixels, for tests that look at every one.
inline constexpr std::pair<int, int> kSupportedWindowSizes[] = {
    {540, 960}, {320, 960}, {400, 900}, {320, 480}, {900, 700}};

// The same sizes as a test's parameters.
inline auto SupportedWindowSizes() {
    return ::testing::ValuesIn(kSupportedWindowSizes);
}

// A size's name in a test's name: "540x960".
inline std::string WindowSizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
