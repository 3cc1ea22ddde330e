/*
 * Checks how Platform hands a back end to the rest of the engine and when it lets go of it. Use
 * takes ownership; from then on each frame pumps the back end's events and RenderSystem draws into
 * its renderer. Use with null, or the end of the runtime, destroys the back end. CountingBackend
 * reports this through variables owned by the test.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace {
using namespace Engine;

// A back end that counts what the runtime asks of it and draws into a headless renderer of its own.
class CountingBackend final : public IPlatformBackend {
public:
    explicit CountingBackend(int& pumps, bool& destroyed) : _pumps(pumps), _destroyed(destroyed) {}
    ~CountingBackend() override { _destroyed = true; }
    IRenderBackend* Renderer() override { return &renderer; }
    void PumpEvents() override { ++_pumps; }
    bool WaitForEvent(double /*seconds*/) override { return false; }
    bool SaveScreenshot(const std::string& /*path*/, std::string& error) override {
        error = "no pictures here";
        return false;
    }
    std::string RendererDescription() const override { return "counting"; }

    HeadlessRenderBackend renderer;

private:
    // References to the test's variables, because they are read after the back end is gone.
    int& _pumps;
    bool& _destroyed;
};

class PlatformTest : public EngineFixture {};

TEST_F(PlatformTest, TheBackEndInUseGetsTheEventsOfEveryFrameAndTheFramesToDraw) {
    Platform& platform = runtime->Extension<Platform>();
    // Before any Use there is still a back end to call, one that has no renderer.
    EXPECT_EQ(platform.Backend().RendererDescription(), "none");
    EXPECT_EQ(platform.Backend().Renderer(), nullptr);

    int pumps = 0;
    bool destroyed = false;
    auto owned = std::make_unique<CountingBackend>(pumps, destroyed);
    // Ownership moves to the platform below; this pointer keeps the renderer within the test's
    // reach.
    CountingBackend* backend = owned.get();
    platform.Use(std::move(owned));
    StepFrames(3);
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(&runtime->Extension<RenderSystem>().Backend(), &backend->renderer);
    // Three frames passed and events were pumped in each, but an unchanged picture is submitted
    // only once.
    EXPECT_EQ(backend->renderer.FramesSubmitted(), 1u) << "a still picture is drawn once";

    // Back to nothing: the renderer draws headless again and the old back end is closed.
    platform.Use(nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_NE(&runtime->Extension<RenderSystem>().Backend(),
              static_cast<IRenderBackend*>(&backend->renderer));
    StepFrame();
    // A fourth frame has run, yet the count stays at three: the old back end is no longer called.
    EXPECT_EQ(pumps, 3);
}

TEST_F(PlatformTest, TheBackEndClosesWithItsRuntimeWhateverWasCreatedFirst) {
    int pumps = 0;
    bool destroyed = false;
    runtime->Extension<Platform>().Use(std::make_unique<CountingBackend>(pumps, destroyed));
    // Created after the back end is in use, so the two extensions exist in the opposite order to
    // one that starts with rendering.
    runtime->Extension<RenderSystem>();
    StepFrame();
    runtime.reset();
    EXPECT_TRUE(destroyed);
}

}  // namespace
