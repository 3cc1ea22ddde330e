/*
 * Draws small pictures in code and registers each under a name with the function that builds its
 * pixels, a scale and, for two of them, nine-slice borders.
 */
#include "support/TestSprites.h"

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprites.h"

namespace {
using Engine::Color;
using Engine::PixelBuffer;

constexpr float kPixelsPerUnit = 100.0f;

PixelBuffer Card() {
    PixelBuffer card(50, 100, Color::FromBytes(245, 235, 205));
    // Rows 20 to 29 centre on 25 of 100, in the upper half because y counts down from the top.
    for (int y = 20; y < 30; ++y) {
        for (int x = 20; x < 30; ++x) {
            card.Set(x, y, Color::FromBytes(20, 20, 20));
        }
    }
    return card;
}

PixelBuffer Rounded() {
    PixelBuffer rounded(32, 32, Color::White());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool nearLeft = x < 4;
            const bool nearRight = x >= 28;
            const bool nearTop = y < 4;
            const bool nearBottom = y >= 28;
            // Both tests must hold, so just the four 4 x 4 corner blocks are cleared: (2, 2) goes,
            // while (2, 10) stays white.
            if ((nearLeft || nearRight) && (nearTop || nearBottom)) {
                rounded.Set(x, y, Color::Clear());
            }
        }
    }
    return rounded;
}
}  // namespace

void TestSprites::Register() {
    Engine::Sprites::Register("card", Card, kPixelsPerUnit);
    Engine::Sprites::Register("white", [] { return PixelBuffer(4, 4, Color::White()); }, kPixelsPerUnit,
                              {1, 1, 1, 1});
    // The 8 pixel borders contain the 4 pixel corner cuts whole, so stretching the middle does not
    // distort them.
    Engine::Sprites::Register("rounded", Rounded, kPixelsPerUnit, {8, 8, 8, 8});
    // At 64 pixels per unit, 36 x 64 pixels cover 0.5625 x 1 world units.
    Engine::Sprites::Register(
        "backdrop", [] { return PixelBuffer(36, 64, Color::FromBytes(20, 70, 40)); }, 64.0f);
}
