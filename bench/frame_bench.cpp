// One headless frame of the match screen: the 28 board pieces (21 laid, 7 in hand), a canvas with a
// picture per tile, the scores and the timer. "Still" is a frame in which nothing changed (nothing is
// drawn); "Playing" has a tile sliding, the timer bar creeping and the clock text ticking, so every
// frame is built and handed to the (headless) back end.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchTable.h"
#include "domino/controller/tile/DominoTileWorld.h"
#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void BM_HeadlessFrameStill(benchmark::State& state) {
    BenchTable table;
    table.AddCameraAndInterface();
    table.StepFrame();
    for (auto _ : state) {
        table.StepFrame();
    }
    state.counters["presented"] =
        static_cast<double>(table.runtime->Extension<Engine::RenderSystem>().PresentedFrames());
}
BENCHMARK(BM_HeadlessFrameStill);

void BM_HeadlessFramePlaying(benchmark::State& state) {
    BenchTable table;
    table.AddCameraAndInterface();
    Engine::Node* moving = table.hand.front()->GetNode();
    Engine::Tween::Move(moving, moving->Position() + Engine::Vector3{0.0f, 3.0f, 0.0f}, 0.4f)
        .SetEndless()
        .SetPingPong(true);
    table.StepFrame();
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        table.timerBar->FillAmount(1.0f - static_cast<float>(frame % 18000) / 18000.0f);
        if (frame % 60 == 0) {
            table.timerText->SetText(std::to_string(frame / 3600) + ":" + std::to_string(frame / 60 % 60));
        }
        table.StepFrame();
    }
    state.counters["presented"] =
        static_cast<double>(table.runtime->Extension<Engine::RenderSystem>().PresentedFrames());
}
BENCHMARK(BM_HeadlessFramePlaying);

}  // namespace
