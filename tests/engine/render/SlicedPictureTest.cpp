#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SlicedPictureCache.h"
#include "engine/render/Sprite.h"

namespace {
using namespace Engine;

// A software renderer drawing into a surface of its own, as the window's does without a graphics card.
class SlicedPictureTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    std::vector<std::uint8_t> Pixels() const {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        return {bytes, bytes + static_cast<std::size_t>(surface->pitch) * kHeight};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// A 24 x 24 panel picture with soft, see-through corners and a different colour in each third, so a
// piece cut or scaled wrongly shows.
Sprite PanelSprite() {
    PixelBuffer pixels(24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const float alpha = (x < 3 || y < 3 || x > 20 || y > 20) ? 0.4f : 1.0f;
            pixels.Set(x, y,
                       Color{static_cast<float>(x / 8) / 2.0f, static_cast<float>(y / 8) / 2.0f,
                             static_cast<float>((x + y) % 5) / 4.0f, alpha});
        }
    }
    return Sprite("panel", std::move(pixels), 100.0f, SpriteBorder{8.0f, 8.0f, 8.0f, 8.0f});
}

TEST_F(SlicedPictureTest, StillPicturesDrawnFromTheirKeptCopiesLookAsTheyDidScaledEachFrame) {
    const Sprite panel = PanelSprite();
    DrawList frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.clear = Color::FromBytes(18, 60, 38);
    DrawCommand command;
    command.sprite = &panel;
    command.sliced = true;
    command.sliceScale = 1.5f;
    command.center = {100.3f, 70.6f};
    command.size = {151.7f, 91.2f};
    command.color = Color{0.9f, 0.6f, 0.4f, 0.7f};
    frame.commands.push_back(command);
    // And the same picture whole, scaled and tinted, as a tile is drawn.
    DrawCommand scaled = command;
    scaled.sliced = false;
    scaled.center = {60.0f, 110.0f};
    scaled.size = {57.0f, 33.0f};
    frame.commands.push_back(scaled);

    SdlRenderBackend backend(renderer, false);
    backend.Submit(frame);
    const std::vector<std::uint8_t> pieces = Pixels();
    for (int i = 0; i < 3; ++i) {
        backend.Submit(frame);
    }
    const std::vector<std::uint8_t> kept = Pixels();
    ASSERT_EQ(pieces.size(), kept.size());
    int largest = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        largest = std::max(largest, std::abs(static_cast<int>(pieces[i]) - static_cast<int>(kept[i])));
    }
    // The tint is rounded once into the picture and again as it is blended, which a scaled copy does
    // in one step: a few levels of a channel where the picture is see-through.
    EXPECT_LE(largest, 4) << "the same pixels, give or take the rounding of the tint";
}

// A panel cut from an opaque picture of one colour (the menu's backdrop) is a plain rectangle of its tint:
// filled as such, every pixel of its place and none around it, from the first frame on.
TEST_F(SlicedPictureTest, AnOpaqueOneColourPanelPaintsExactlyItsTintedRectangle) {
    const Sprite plain("white", PixelBuffer(4, 4, Color::White()), 100.0f,
                       SpriteBorder{1.0f, 1.0f, 1.0f, 1.0f});
    DrawList frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.clear = Color::FromBytes(200, 10, 10);
    DrawCommand command;
    command.sprite = &plain;
    command.sliced = true;
    command.sliceScale = 3.0f;
    command.center = {100.0f, 75.0f};
    command.size = {120.0f, 90.0f};
    command.color = Color::FromBytes(12, 44, 28);
    frame.commands.push_back(command);
    SdlRenderBackend backend(renderer, false);
    for (int drawn = 0; drawn < 3; ++drawn) {
        backend.Submit(frame);
        backend.RedrawWhole();
        const std::vector<std::uint8_t> pixels = Pixels();
        const auto at = [&](int x, int y) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch) / 4 +
                                  static_cast<std::size_t>(x);
            return std::vector<int>{pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2]};
        };
        // The place is x 40..159, y 30..119 from the top.
        for (const auto& [x, y] :
             {std::pair{40, 30}, std::pair{159, 119}, std::pair{100, 75}, std::pair{41, 118}}) {
            EXPECT_EQ(at(x, y), (std::vector<int>{12, 44, 28})) << x << ", " << y << " in frame " << drawn;
        }
        for (const auto& [x, y] :
             {std::pair{39, 30}, std::pair{160, 119}, std::pair{100, 29}, std::pair{100, 120}}) {
            EXPECT_EQ(at(x, y), (std::vector<int>{200, 10, 10})) << x << ", " << y << " in frame " << drawn;
        }
    }
}

TEST_F(SlicedPictureTest, APictureIsMadeOnceASizeHoldsForTwoFramesAndGoesWhenFramesLeaveItOut) {
    SlicedPictureCache cache(renderer);
    int painted = 0;
    const auto paint = [&painted] { ++painted; };
    const SlicedPictureCache::Key still{.spriteId = 7, .columns = {8, 40, 8}, .rows = {8, 20, 8}};

    EXPECT_EQ(cache.Find(still, paint), nullptr) << "a size seen once may be an animation's step";
    cache.EndFrame();
    SDL_Texture* picture = cache.Find(still, paint);
    ASSERT_NE(picture, nullptr);
    cache.EndFrame();
    EXPECT_EQ(cache.Find(still, paint), picture);
    EXPECT_EQ(painted, 1);
    cache.EndFrame();

    // A button growing as it is pressed: a new size every frame is never kept.
    for (int step = 0; step < 4; ++step) {
        const SlicedPictureCache::Key growing{
            .spriteId = 7, .columns = {8, 41 + step, 8}, .rows = {8, 20, 8}};
        EXPECT_EQ(cache.Find(growing, paint), nullptr);
        cache.EndFrame();
    }
    EXPECT_EQ(painted, 1);
    // Left out for a few frames (a tile lifted from the hand and put back), it is still there.
    EXPECT_EQ(cache.Find(still, paint), picture);
    EXPECT_EQ(painted, 1);
    cache.EndFrame();
    for (std::uint64_t frame = 1; frame < SlicedPictureCache::kKeepFrames; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Count(), 1u) << "kept while fewer than kKeepFrames frames left it out";
    cache.EndFrame();
    EXPECT_EQ(cache.Count(), 0u) << "let go once kKeepFrames frames in a row left it out";
}

}  // namespace
