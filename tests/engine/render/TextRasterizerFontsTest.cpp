#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawCommand.h"
#include "engine/render/SdlTextRasterizer.h"

namespace {
using Engine::SdlTextRasterizer;

// A label that grows and shrinks asks for a new font size every frame; only the latest few stay open.
TEST(TextRasterizerFontsTest, AnAnimatedLabelKeepsABoundedNumberOfFontSizesOpen) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        SdlTextRasterizer text(renderer);
        if (!text.Available()) {
            GTEST_SKIP() << "no font library";
        }
        Engine::DrawCommand label;
        label.kind = Engine::DrawKind::Text;
        label.text = "99";
        label.textId = 1;
        label.size = {200.0f, 100.0f};
        for (int pixels = 10; pixels < 70; ++pixels) {
            label.fontPixels = static_cast<float>(pixels);
            int width = 0;
            int height = 0;
            EXPECT_NE(text.Texture(label, width, height), nullptr) << pixels;
            EXPECT_GT(width, 0);
            text.EndFrame();
            EXPECT_LE(text.OpenFonts(), SdlTextRasterizer::kOpenFonts);
        }
        // A size closed long ago opens again when it is needed.
        label.fontPixels = 10.0f;
        int width = 0;
        int height = 0;
        EXPECT_NE(text.Texture(label, width, height), nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
