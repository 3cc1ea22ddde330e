#include "domino/view/art/GameArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "support/EngineFixture.h"

namespace {
using Engine::Color;
using Engine::Log;
using Engine::PixelBuffer;
using Engine::Sprite;
using Engine::Sprites;
using VornTemplates::Domino::View::GameArt;

// A runtime with only the game's pictures registered, as the game does at start-up.
class GameArtTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameArt::Register();
    }
};

TEST_F(GameArtTest, EveryTileFaceAndWidgetPictureExists) {
    for (int up = 0; up <= 9; ++up) {
        for (int down = 0; down <= 9; ++down) {
            const Sprite* face = GameArt::TileFace(up, down);
            ASSERT_NE(face, nullptr);
            EXPECT_NEAR(face->WorldHeight(), 1.0f, 1e-5f);
            EXPECT_NEAR(face->WorldWidth(), 0.5f, 1e-5f);
        }
    }
    for (const char* name :
         {"tile_back", "tile_highlight", "tile_shadow", "panel", "button", "slider_background", "slider_fill",
          "slider_handle", "switch_background", "switch_knob", "dot", "white", "table"}) {
        EXPECT_NE(Sprites::Get(name), nullptr) << name;
    }
    EXPECT_TRUE(Log::CapturedTexts().empty());
    EXPECT_EQ(Sprites::Get("tile_10_1"), nullptr);
    EXPECT_EQ(Sprites::Get("tile_10_1"), nullptr);
    EXPECT_EQ(Log::CapturedTexts(), (std::vector<std::string>{"Unknown sprite: tile_10_1"}));
}

TEST_F(GameArtTest, AFaceShowsItsUpperValueOnTopWithDarkPipsOnIvory) {
    // A one on top and a blank below: the only pip is the centre of the upper half.
    const PixelBuffer& pixels = GameArt::TileFace(1, 0)->Pixels();
    const int w = pixels.Width();
    const int h = pixels.Height();
    const Color pip = pixels.Get(w / 2, h / 4);
    const Color blank = pixels.Get(w / 2, h * 3 / 4);
    EXPECT_LT(pip.r + pip.g + pip.b, 1.0f);
    EXPECT_GT(blank.r, 0.85f);
    EXPECT_GT(blank.g, 0.8f);
    EXPECT_GT(blank.r, blank.b);          // ivory, not white or grey
    EXPECT_EQ(pixels.Get(0, 0).a, 0.0f);  // rounded corners
}

TEST_F(GameArtTest, TilePicturesFollowTheScreenTheyAreRegisteredFor) {
    const int defaultHeight = GameArt::TileFace(2, 3)->Height();
    // A new registration (a larger window) replaces the pictures, the ones already drawn included.
    GameArt::Register(1920);
    EXPECT_EQ(GameArt::TileFace(2, 3)->Height(), 576);
    EXPECT_EQ(defaultHeight, 288);
}

// Pictures are painted when they are first drawn; each must come out at the size it was placed with.
TEST_F(GameArtTest, EveryPictureIsPaintedOnlyWhenFirstWantedAndAtTheSizeItPromised) {
    for (const int screenHeight : {1, 960, 1920, 4000}) {
        GameArt::Register(screenHeight);
        for (const std::string& name : Sprites::Names()) {
            const Sprite* sprite = Sprites::Get(name);
            ASSERT_NE(sprite, nullptr) << name;
            EXPECT_TRUE(sprite->Unpainted()) << name << " was painted as soon as it was asked for";
            const int width = sprite->Width();
            const int height = sprite->Height();
            const PixelBuffer& pixels = sprite->Pixels();
            EXPECT_FALSE(sprite->Unpainted()) << name;
            EXPECT_EQ(pixels.Width(), width) << name << " at a screen " << screenHeight << " high";
            EXPECT_EQ(pixels.Height(), height) << name << " at a screen " << screenHeight << " high";
        }
    }
}

}  // namespace
