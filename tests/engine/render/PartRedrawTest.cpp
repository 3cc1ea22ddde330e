/*
 * Draws the same eight frames through two software-rendered backends, one redrawing only what
 * changed and one drawing everything, and requires identical pixels after each frame. The partial
 * backend builds on what its surface already holds, so both targets live through all the steps and
 * receive every frame in the same order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"

namespace {
using namespace Engine;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A software renderer drawing into a picture of its own, as the window's does without a graphics card.
struct Target {
    explicit Target(bool changesOnly)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          backend(renderer, false) {
        backend.DrawChangesOnly(changesOnly);
    }
    // The renderer draws into the surface, so it is destroyed before the surface is freed.
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The raw pointers are owned here; a copy would destroy the same renderer and surface a second
    // time.
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    std::vector<std::uint8_t> Pixels() const {
        // SDL may still hold queued draw calls, and without the flush the surface could lack the
        // latest ones.
        SDL_RenderFlush(renderer);
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        // Copies whole rows by pitch, which is the row's length in bytes and may include padding.
        // Both targets create their surface alike, so the copies line up.
        return {bytes, bytes + static_cast<std::size_t>(surface->pitch) * kHeight};
    }

    // The order of these three members matters: they are initialised in it, the renderer needs the
    // surface, and the backend needs the renderer.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    SdlRenderBackend backend;
};

// A picture with a different colour at every pixel, so that a copy sampled one pixel off shows.
Sprite Checkered() {
    PixelBuffer pixels(13, 11);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 13; ++x) {
            // Red rises with x and green with y, so no two pixels share a colour. Every third
            // diagonal is half transparent, which brings blending into the comparison as well.
            pixels.Set(
                x, y,
                Color{static_cast<float>(x) / 12.0f, static_cast<float>(y) / 10.0f,
                      static_cast<float>((x * 7 + y * 3) % 11) / 10.0f, (x + y) % 3 == 0 ? 0.5f : 1.0f});
        }
    }
    // Borders of 4 on each side leave a middle of 5 x 3 pixels for the nine-sliced case.
    return Sprite("checkered", std::move(pixels), 10.0f, SpriteBorder{4, 4, 4, 4});
}

// The command keeps only the sprite's address, so the sprite has to outlive the command.
DrawCommand Picture(const Sprite& sprite, Vector2 center, Vector2 size) {
    DrawCommand command;
    command.sprite = &sprite;
    command.center = center;
    command.size = size;
    // An alpha below 1 makes a picture drawn twice over itself, without clearing first, come out
    // different.
    command.color = Color{0.9f, 0.8f, 1.0f, 0.9f};
    return command;
}

struct Case {
    std::string name;
    // The picture under the change, drawn so that a clip through it would move its samples.
    DrawCommand (*under)(const Sprite& sprite);
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PartRedrawTest : public ::testing::TestWithParam<Case> {};

// A small box slides across the corner of a picture over several frames: drawn change by change, each
// frame is the same pixels as the frame drawn whole.
TEST_P(PartRedrawTest, AChangeOverAPictureThatAClipWouldShiftRedrawsAllOfIt) {
    const Sprite sprite = Checkered();
    Target changesOnly(true);
    Target whole(false);
    for (int step = 0; step < 8; ++step) {
        DrawList frame;
        frame.width = kWidth;
        frame.height = kHeight;
        frame.clear = Color::FromBytes(20, 70, 40);
        frame.commands.push_back(GetParam().under(sprite));
        DrawCommand box;
        // The centre moves from x = 30 to x = 51 in steps of 3. The box is 9 wide, so its old and
        // new places overlap from frame to frame.
        box.center = {30.0f + 3.0f * static_cast<float>(step), 30.0f};
        box.size = {9.0f, 9.0f};
        box.color = Color{1.0f, 0.2f, 0.1f, 0.6f};
        frame.commands.push_back(box);
        changesOnly.backend.Submit(frame);
        whole.backend.Submit(frame);
        // The first frame has no earlier one to compare with. From then on a partial redraw is
        // demanded, because two frames both drawn whole would match and prove nothing.
        if (step > 0) {
            ASSERT_TRUE(changesOnly.backend.LastRedrawn().has_value())
                << "step " << step << " was drawn whole";
        }
        // Compares every byte with no tolerance, and stops at the first difference because later
        // frames build on this one.
        ASSERT_TRUE(changesOnly.Pixels() == whole.Pixels())
            << "step " << step << " differs from the frame drawn whole";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PartRedrawTest,
    ::testing::Values(Case{"Turned",
                           [](const Sprite& sprite) {
                               DrawCommand command = Picture(sprite, {50.0f, 50.0f}, {61.0f, 47.0f});
                               command.angle = 33.0f;
                               return command;
                           }},
                      Case{"Flipped",
                           [](const Sprite& sprite) {
                               // The negative width mirrors the picture. The fractional sizes keep
                               // the scale uneven: 61.3 over 13 source pixels is about 4.7 screen
                               // pixels each.
                               return Picture(sprite, {50.0f, 50.0f}, {-61.3f, 47.4f});
                           }},
                      Case{"PartlyFilled",
                           [](const Sprite& sprite) {
                               DrawCommand command = Picture(sprite, {50.0f, 50.0f}, {61.3f, 47.4f});
                               command.fill = 0.8f;
                               return command;
                           }},
                      Case{"NineSlicedPartlyFilled",
                           [](const Sprite& sprite) {
                               DrawCommand command = Picture(sprite, {50.0f, 50.0f}, {61.3f, 47.4f});
                               // Combines slicing with a partial fill, so the pieces of the
                               // picture are scaled differently and also cut short.
                               command.sliced = true;
                               command.sliceScale = 1.7f;
                               command.fill = 0.8f;
                               return command;
                           }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
