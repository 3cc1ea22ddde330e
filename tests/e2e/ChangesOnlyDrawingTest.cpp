#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderBackend.h"
#include "support/GameSceneFixture.h"

namespace {

// A software renderer drawing into a picture of its own, as the window's does without a graphics card.
struct SoftwareTarget {
    SoftwareTarget(int width, int height, bool changesOnly)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
        if (renderer != nullptr) {
            backend = std::make_unique<Engine::SdlRenderBackend>(renderer, false);
            backend->DrawChangesOnly(changesOnly);
        }
    }
    ~SoftwareTarget() {
        backend.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Engine::SdlRenderBackend> backend;
};

// Every presented frame of the real game goes to a software renderer that draws only the rectangles
// that changed, over the picture it drew before; the picture is then compared with the same frame
// drawn again whole by the same renderer (whose kept pictures and texts are the frame's already).
class ChangesOnlyDrawingTest : public GameSceneFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        GameSceneFixture::SetUp();
        Engine::Screen::SetSize(kWidth, kHeight);
        ASSERT_NE(target.backend, nullptr) << SDL_GetError();
        auto& renderSystem = runtime->Extension<Engine::RenderSystem>();
        renderSystem.OnPresented([this, &renderSystem](std::uint64_t) { Compare(renderSystem.LastFrame()); });
        LoadScene();
    }

    std::vector<std::uint8_t> Pixels() const {
        SDL_RenderFlush(target.renderer);
        const auto* bytes = static_cast<const std::uint8_t*>(target.surface->pixels);
        return {bytes, bytes + static_cast<std::size_t>(target.surface->pitch) * kHeight};
    }

    void Compare(const Engine::DrawList& frame) {
        if (frame.width != kWidth || frame.height != kHeight) {
            return;
        }
        target.backend->Submit(frame);
        ++frames;
        // A frame drawn whole is its own reference; one that drew nothing must still be right.
        const auto& redrawn = target.backend->LastRedrawn();
        if (!redrawn) {
            return;
        }
        ++partFrames;
        for (const Engine::PixelRect& part : *redrawn) {
            drawnShare += static_cast<double>(part.Width()) * part.Height() / (kWidth * kHeight);
        }
        const std::vector<std::uint8_t> drawnInPart = Pixels();
        target.backend->RedrawWhole();
        const std::vector<std::uint8_t> drawnWhole = Pixels();
        if (drawnInPart == drawnWhole) {
            return;
        }
        ++differentFrames;
        if (firstDifference.empty()) {
            std::size_t at = 0;
            while (drawnInPart[at] == drawnWhole[at]) {
                ++at;
            }
            const std::size_t pixel = at / 4;
            std::ostringstream text;
            text << "frame " << frames << ": pixel (" << pixel % kWidth << ", " << pixel / kWidth
                 << ") after drawing";
            for (const Engine::PixelRect& part : *redrawn) {
                text << " [" << part.left << ", " << part.top << ", " << part.right << ", " << part.bottom
                     << ")";
            }
            firstDifference = text.str();
        }
    }

    SoftwareTarget target{kWidth, kHeight, true};
    int frames = 0;
    int partFrames = 0;
    int differentFrames = 0;
    double drawnShare = 0.0;
    std::string firstDifference;
};

TEST_F(ChangesOnlyDrawingTest, AMatchDrawnChangeByChangeLooksFrameForFrameAsDrawnWhole) {
    StartMatch();
    for (int move = 0; move < 4; ++move) {
        ASSERT_TRUE(WaitForHumanTurn(20.0));
        ASSERT_TRUE(PlayToBoard(PlayableHandTile()));
    }
    ASSERT_TRUE(WaitForHumanTurn(20.0));
    EXPECT_EQ(differentFrames, 0) << "first at " << firstDifference;
    // The comparison means something only if most frames were drawn in part.
    EXPECT_GT(partFrames, frames / 2) << frames << " frames";
    RecordProperty("frames", frames);
    RecordProperty("framesDrawnInPart", partFrames);
    RecordProperty("averageShareOfThoseDrawn",
                   std::to_string(partFrames > 0 ? drawnShare / partFrames : 0.0));
}

}  // namespace
