#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "support/ScreenBox.h"

// What the window tests look for on a screenshot: the game's colours, and how much of a box shows one.
namespace ScreenPixels {

// A tile face.
inline bool Ivory(Engine::Color c) {
    return c.r > 0.85f && c.g > 0.82f && c.b > 0.7f;
}
// A tile face, and not the pure white of an ad banner.
inline bool IvoryNotWhite(Engine::Color c) {
    return Ivory(c) && c.b < 0.95f;
}
inline bool DarkPip(Engine::Color c) {
    return c.r < 0.25f && c.g < 0.25f && c.b < 0.25f;
}
// The ads' backdrop.
inline bool Navy(Engine::Color c) {
    return c.r < 0.12f && c.g < 0.18f && c.b > 0.14f && c.b < 0.28f;
}
inline bool PureWhite(Engine::Color c) {
    return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f;
}
// Light text.
inline bool Light(Engine::Color c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.8f;
}
// The table.
inline bool Felt(Engine::Color c) {
    return c.g > c.r + 0.1f && c.g > c.b + 0.05f;
}
inline bool Orange(Engine::Color c) {
    return c.r > 0.8f && c.g > 0.5f && c.g < 0.75f && c.b < 0.4f;
}
inline bool Gold(Engine::Color c) {
    return c.r > 0.85f && c.g > 0.65f && c.b < 0.5f;
}
// The keyboard focus's outline.
inline bool FocusBlue(Engine::Color c) {
    return c.b > 0.85f && c.g > 0.55f && c.g < 0.8f && c.r < 0.5f;
}

// The share of the focus outline's colour along the middle of a focus frame's top bar.
inline double OutlineShare(const Engine::PixelBuffer& shot, const ScreenBox& frame) {
    const int y = static_cast<int>(static_cast<float>(shot.Height()) - frame.top + 1.5f);
    int hits = 0;
    int total = 0;
    for (int x = static_cast<int>(frame.left) + 6; x < static_cast<int>(frame.right) - 6; ++x) {
        hits += FocusBlue(shot.Get(x, y)) ? 1 : 0;
        ++total;
    }
    return total > 0 ? static_cast<double>(hits) / total : 0.0;
}

// The share of pixels in `box`, `inset` pixels in from each edge, for which `match` holds.
template <typename Match>
double ShareIn(const Engine::PixelBuffer& shot, const ScreenBox& box, Match match, int inset = 2) {
    int hits = 0;
    int total = 0;
    // The picture's rows run from the top.
    for (int y = static_cast<int>(static_cast<float>(shot.Height()) - box.top) + inset;
         y < static_cast<int>(static_cast<float>(shot.Height()) - box.bottom) - inset; ++y) {
        for (int x = static_cast<int>(box.left) + inset; x < static_cast<int>(box.right) - inset; ++x) {
            if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) {
                continue;
            }
            hits += match(shot.Get(x, y)) ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<double>(hits) / total : 0.0;
}

}  // namespace ScreenPixels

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
