#pragma once

#include <string>

#include "engine/render/PixelBuffer.h"

// Runs the built game as a player would start it, for the end-to-end tests.
struct DominoRun {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// `environment` goes before the command, as in "XDG_DATA_HOME=/tmp/x".
DominoRun RunDomino(const std::string& arguments, const std::string& environment = "");

// The share of pixels in a box (fractions of the picture's width and height, from the top left) for
// which `match` holds.
template <typename Match>
double ShareOf(const Engine::PixelBuffer& shot, double left, double top, double right, double bottom,
               Match match) {
    const int x0 = static_cast<int>(left * shot.Width());
    const int x1 = static_cast<int>(right * shot.Width());
    const int y0 = static_cast<int>(top * shot.Height());
    const int y1 = static_cast<int>(bottom * shot.Height());
    int hits = 0;
    int total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            hits += match(shot.Get(x, y)) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(hits) / total : 0.0;
}
